-- The sample survey catalogue of vanto.mdb.
--
-- Run by vanto-admin right after schema.sql, in the same transaction. The
-- program reads these rows and never changes them (households add their own
-- activities and places with ids of their own). Edit the texts freely; keep
-- the ids that have a fixed role (each marked "fixed" below).
--
-- Booleans are 0/1.

-- ===========================================================================
-- Activities: a tree of categories (Abstraction_Level 1) and activities (2)
-- ===========================================================================
--
-- How the program uses the columns:
--   Always_Checked  shown to every member as if typical; cannot be unticked
--                   in the interview.
--   Not_A_Default   not given to a new member as a typical activity. A new
--                   member gets every activity with Not_A_Default = 0 that is
--                   Always_Checked or has an Ask_ flag, so only the everyday
--                   activities and a few very common ones have 0 here.
--   Ask_*           which typical-activity questions the interview asks.
--                   Activities of category 1 happen at home, so the
--                   interview never asks their place.
--
-- Fixed roles:
--   category 10     "Unspecified": the new-activity dialog does not offer it,
--                   and activities of a category without an "Other..." entry
--                   are shown under it.
--   n99 ids         each category's "Other..." entry (199, 299, ... 1099). It
--                   is a folder: the activities a member has not chosen as
--                   typical are shown under it, and choosing it is refused
--                   (ids n99 are activity groups). It must be Always_Checked
--                   so that the folder exists before its contents are added.
--   [Other.....]    114, 124, 132, 145, 151, 159, 167: "something else of this
--                   category"; the member must describe it in a few words.
--   160             the activity whose name the member cannot give.
--   1001            the activity a new event starts with.
--   101, 161, 162, 163, 168
--                   everyday activities: the interview asks only at what time.
--   No decision question is asked for 101, 102, 105, 115, 154 to 158 and
--   160 to 172 (routine activities and the children's category).

INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, Abstraction_Level,
                        Always_Checked, Not_A_Default, Ask_Frequency, Ask_Duration, Ask_Hours,
                        Ask_Involved_Persons, Ask_Substitute_Persons, Ask_Locations) VALUES
-- Categories
    (1,  'Household chores',   0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (2,  'Work/School',        0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (3,  'Shopping',           0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (4,  'Personal business',  0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (5,  'Social',             0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (6,  'Recreation',         0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (7,  'Personal care',      0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (8,  'Only for Children',  0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (9,  'Travel',             0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (10, 'Unspecified',        0, 1, 0, 1, 0, 0, 0, 0, 0, 0);

-- Columns below: id, name, category, level, Always_Checked, Not_A_Default,
-- then Ask_Frequency, Ask_Duration, Ask_Hours, Ask_Involved_Persons,
-- Ask_Substitute_Persons, Ask_Locations.
INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, Abstraction_Level,
                        Always_Checked, Not_A_Default, Ask_Frequency, Ask_Duration, Ask_Hours,
                        Ask_Involved_Persons, Ask_Substitute_Persons, Ask_Locations) VALUES
-- 1 Household chores (at home)
    (101, 'Preparing meals',                        1, 2, 0, 0, 0, 0, 1, 0, 0, 0),
    (102, 'Washing dishes',                         1, 2, 0, 1, 1, 1, 0, 0, 1, 0),
    (103, 'Cleaning the house',                     1, 2, 0, 0, 1, 1, 1, 1, 1, 0),
    (104, 'Laundry and ironing',                    1, 2, 0, 1, 1, 1, 1, 0, 1, 0),
    (105, 'Feeding and caring for pets',            1, 2, 0, 1, 1, 1, 0, 0, 1, 0),
    (106, 'Gardening and yard work',                1, 2, 0, 1, 1, 1, 1, 1, 1, 0),
    (107, 'Home repairs and maintenance',           1, 2, 0, 1, 1, 1, 0, 1, 1, 0),
    (108, 'Paying bills and household paperwork',   1, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (109, 'Caring for children at home',            1, 2, 0, 1, 1, 1, 1, 1, 1, 0),
    (110, 'Caring for an adult family member',      1, 2, 0, 1, 1, 1, 1, 1, 1, 0),
    (111, 'Washing or servicing the car at home',   1, 2, 0, 1, 1, 1, 0, 0, 1, 0),
    (112, 'Sewing, mending and crafts',             1, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (113, 'Tidying up and organising',              1, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (114, '[Other.....]',                           1, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (199, 'Other...',                               1, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 2 Work/School
    (115, 'Working at the usual workplace',         2, 2, 0, 1, 1, 1, 1, 0, 0, 1),
    (116, 'Working at another work site',           2, 2, 0, 1, 1, 1, 1, 0, 0, 1),
    (117, 'Working from home',                      2, 2, 0, 1, 1, 1, 1, 0, 0, 0),
    (118, 'Business meeting',                       2, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (119, 'Work-related errand',                    2, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (120, 'Attending classes',                      2, 2, 0, 1, 1, 1, 1, 0, 0, 1),
    (121, 'Studying or homework',                   2, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (122, 'Job search or job interview',            2, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (123, 'Volunteer work',                         2, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (124, '[Other.....]',                           2, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (299, 'Other...',                               2, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 3 Shopping
    (125, 'Grocery shopping',                       3, 2, 0, 0, 1, 1, 1, 1, 1, 1),
    (126, 'Shopping for clothes and shoes',         3, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (127, 'Shopping for household goods',           3, 2, 0, 1, 1, 1, 0, 1, 1, 1),
    (128, 'Buying fuel',                            3, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (129, 'Browsing at a mall or market',           3, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (130, 'Buying take-away food',                  3, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (131, 'Shopping for electronics or appliances', 3, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (132, '[Other.....]',                           3, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (399, 'Other...',                               3, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 4 Personal business
    (133, 'Banking',                                4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (134, 'Post office',                            4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (135, 'Doctor or dentist visit',                4, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (136, 'Hair cut or beauty salon',               4, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (137, 'Car service or repair',                  4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (138, 'Dropping off or picking up someone',     4, 2, 0, 1, 1, 1, 1, 1, 1, 1),
    (139, 'Government office',                      4, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (140, 'Attending a religious service',          4, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (141, 'Dry cleaning or laundromat',             4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (142, 'Library visit',                          4, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (143, 'Legal or financial appointment',         4, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (144, 'Taking a pet to the vet',                4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (145, '[Other.....]',                           4, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (499, 'Other...',                               4, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 5 Social
    (146, 'Visiting friends or relatives',          5, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (147, 'Having guests at home',                  5, 2, 0, 1, 1, 1, 1, 1, 0, 0),
    (148, 'Eating out at a restaurant or cafe',     5, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (149, 'Party or celebration',                   5, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (150, 'Club or community meeting',              5, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (151, '[Other.....]',                           5, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (599, 'Other...',                               5, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 6 Recreation
    (152, 'Sports or exercise',                     6, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (153, 'Cinema, theatre or concert',             6, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (154, 'Watching TV or videos',                  6, 2, 0, 1, 1, 1, 1, 0, 0, 0),
    (155, 'Reading',                                6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (156, 'Using the computer for leisure',         6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (157, 'Hobbies at home',                        6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (158, 'Resting or relaxing',                    6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (159, '[Other.....]',                           6, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (173, 'Walking, jogging or cycling for pleasure', 6, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (174, 'Going to a park or the beach',           6, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (175, 'Pleasure driving',                       6, 2, 0, 1, 1, 1, 0, 1, 0, 0),
    (699, 'Other...',                               6, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 7 Personal care (161 to 163 are everyone's defaults)
    (161, 'Sleeping',                               7, 2, 1, 0, 0, 0, 1, 0, 0, 0),
    (162, 'Eating at home',                         7, 2, 1, 0, 0, 0, 1, 0, 0, 0),
    (163, 'Washing, dressing and grooming',         7, 2, 1, 0, 0, 0, 1, 0, 0, 0),
    (164, 'Napping',                                7, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (165, 'Taking medicine or home health care',    7, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (166, 'Praying or meditating at home',          7, 2, 0, 1, 1, 1, 1, 0, 0, 0),
    (167, '[Other.....]',                           7, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (799, 'Other...',                               7, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 8 Only for Children: parents tick these for their children, never by default
    (168, 'Going to school',                        8, 2, 0, 1, 0, 0, 1, 0, 0, 0),
    (169, 'Day care or kindergarten',               8, 2, 0, 1, 1, 1, 1, 0, 1, 1),
    (170, 'Playing',                                8, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (171, 'Homework',                               8, 2, 0, 1, 1, 1, 1, 1, 0, 0),
    (172, 'After-school lessons or sports',         8, 2, 0, 1, 1, 1, 1, 1, 1, 1),
    (899, 'Other...',                               8, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 9 Travel (things done on the way, not the trips themselves)
    (176, 'Waiting for a bus, train or ferry',      9, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (177, 'Changing to another means of transport', 9, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (178, 'Looking for parking',                    9, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (179, 'Accompanying someone on a trip',         9, 2, 0, 1, 1, 1, 0, 1, 0, 0),
    (999, 'Other...',                               9, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 10 Unspecified (fixed: 160 and 1001; shown to everyone, typical for no one)
    (160,  'Activity I cannot name',                10, 2, 1, 1, 0, 0, 0, 0, 0, 0),
    (1001, 'Activity not chosen yet',               10, 2, 1, 1, 0, 0, 0, 0, 0, 0),
    (180,  'Waiting for someone',                   10, 2, 0, 1, 1, 1, 0, 1, 0, 0),
    (181,  'Doing nothing in particular',           10, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (1099, 'Other...',                              10, 2, 1, 1, 0, 0, 0, 0, 0, 0);

-- ===========================================================================
-- Places
-- ===========================================================================

INSERT INTO Location_Type (Location_Type_Id, Location_Type_Desc) VALUES
    (1,  'Home'),
    (2,  'Workplace or office'),
    (3,  'School or college'),
    (4,  'Shop or market'),
    (5,  'Restaurant or cafe'),
    (6,  'Service (bank, post, salon)'),
    (7,  'Medical'),
    (8,  'Recreation or sport'),
    (9,  'Public building'),
    (10, 'Transport terminal or stop'),
    (11, 'Church or community hall'),
    (12, 'Not a specific place');

-- How well a place is known: by full address, by corner, or only roughly.
INSERT INTO Location_Reference_Table (Location_Reference_Id, Location_Reference_Desc) VALUES
    (1, 'Full street address'),
    (2, 'Nearest corner'),
    (3, 'Landmark or area only'),
    (4, 'Point on the map'),
    (5, 'Not known');

-- Fixed: 1 "Home", 100 "Non-specific location", 101 "I don't know" (the place
-- a new event starts with). Shorthand_Loc_Desc is shown after "at ".
INSERT INTO Locations (Location_ID, Location_Description, Shorthand_Loc_Desc, Location_Owner_Group,
                       Location_Type_Id, Location_Reference_Id, Location_Suspend) VALUES
    (1,   'Home',                  'Home',          0, 1,  NULL, 0),
    (100, 'Non-specific location', 'various places', 0, 12, 5,   0),
    (101, 'I don''t know',         'unknown place', 0, 12, 5,   0);

-- Shared places of the study area. Halden is the centre; Elmridge lies to the
-- north and Marisport, on the river, to the east (all within about 10 km).
INSERT INTO Locations (Location_ID, Location_Description, Shorthand_Loc_Desc, Location_Owner_Group,
                       Location_Type_Id, Location_Street, Location_City, Location_State,
                       Location_Zip, Location_Cross_Street_1, Location_Cross_Street_2,
                       Location_Landmark, Location_Reference_Id, Map_Id, Location_Suspend,
                       Latitude, Longitude) VALUES
-- Halden
    (201, 'Halden Public Library',        'Halden Library',   0, 9,  '315 Main Street',      'Halden', 'CA', '95710', 'Main Street',    '3rd Street',     'City Hall square',    1, 1, 0, 38.5449, -121.7405),
    (202, 'Halden City Hall',             'City Hall',        0, 9,  '300 Main Street',      'Halden', 'CA', '95710', 'Main Street',    '3rd Street',     'Clock tower',         1, 1, 0, 38.5446, -121.7412),
    (203, 'Halden Central Station',       'Halden Station',   0, 10, '1 Depot Road',         'Halden', 'CA', '95710', 'Depot Road',     '2nd Street',     'Water tower',         1, 1, 0, 38.5432, -121.7378),
    (204, 'Fairfield Market',             'Fairfield Market', 0, 4,  '1220 Linden Avenue',   'Halden', 'CA', '95710', 'Linden Avenue',  'Oak Street',     NULL,                  1, 1, 0, 38.5511, -121.7486),
    (205, 'Halden Community Hospital',    'the hospital',     0, 7,  '2100 Cedar Street',    'Halden', 'CA', '95711', 'Cedar Street',   'Hospital Drive', NULL,                  1, 1, 0, 38.5527, -121.7561),
    (206, 'Linden Elementary School',     'Linden School',    0, 3,  '850 Linden Avenue',    'Halden', 'CA', '95710', 'Linden Avenue',  'Elm Street',     NULL,                  1, 1, 0, 38.5493, -121.7459),
    (207, 'Halden High School',           'Halden High',      0, 3,  '1500 College Road',    'Halden', 'CA', '95711', 'College Road',   'Pine Street',    'Stadium',             1, 1, 0, 38.5398, -121.7533),
    (208, 'Halden State College',         'the College',      0, 3,  '1 University Circle',  'Halden', 'CA', '95711', 'College Road',   'Russell Avenue', 'Campus bell tower',   1, 1, 0, 38.5382, -121.7617),
    (209, 'Northgate Shopping Center',    'Northgate',        0, 4,  '4400 North Main Street', 'Halden', 'CA', '95710', 'North Main Street', 'Covell Road', NULL,                  1, 1, 0, 38.5612, -121.7420),
    (210, 'Halden Post Office',           'the post office',  0, 6,  '410 2nd Street',       'Halden', 'CA', '95710', '2nd Street',     'Main Street',    NULL,                  1, 1, 0, 38.5441, -121.7397),
    (211, 'Riverside Park',               'Riverside Park',   0, 8,  '200 River Road',       'Halden', 'CA', '95710', 'River Road',     'Park Lane',      'Footbridge',          1, 1, 0, 38.5365, -121.7329),
    (212, 'Halden Aquatic Center',        'the pool',         0, 8,  '1900 Pine Street',     'Halden', 'CA', '95711', 'Pine Street',    'College Road',   NULL,                  1, 1, 0, 38.5405, -121.7502),
    (213, 'Cedar Street Medical Clinic',  'Cedar Clinic',     0, 7,  '1640 Cedar Street',    'Halden', 'CA', '95711', 'Cedar Street',   'Maple Avenue',   NULL,                  1, 1, 0, 38.5506, -121.7530),
    (214, 'First Community Bank',         'the bank',         0, 6,  '225 Main Street',      'Halden', 'CA', '95710', 'Main Street',    '2nd Street',     NULL,                  1, 1, 0, 38.5440, -121.7418),
    (215, 'Halden Farmers Market',        'Farmers Market',   0, 4,  'Central Park, 4th Street', 'Halden', 'CA', '95710', '4th Street', 'B Street',     'Central Park',        2, 1, 0, 38.5457, -121.7440),
    (216, 'Corner Cafe',                  'Corner Cafe',      0, 5,  '102 3rd Street',       'Halden', 'CA', '95710', '3rd Street',     'B Street',       NULL,                  1, 1, 0, 38.5452, -121.7431),
-- Marisport
    (220, 'Marisport Ferry Terminal',     'the ferry',        0, 10, '1 Harbor Way',         'Marisport', 'CA', '95714', 'Harbor Way',  'Front Street',   'Lighthouse',          1, 2, 0, 38.5281, -121.6602),
    (221, 'Marisport Harbor Mall',        'Harbor Mall',      0, 4,  '500 Front Street',     'Marisport', 'CA', '95714', 'Front Street', 'Dock Street',   NULL,                  1, 2, 0, 38.5302, -121.6641),
    (222, 'Port Authority Offices',       'Port Authority',   0, 2,  '20 Harbor Way',        'Marisport', 'CA', '95714', 'Harbor Way',  'Pier Road',      'Container cranes',    1, 2, 0, 38.5274, -121.6578),
    (223, 'Marisport General Hospital',   'Marisport Hospital', 0, 7, '1200 Bay Avenue',     'Marisport', 'CA', '95714', 'Bay Avenue',  'Hill Street',    NULL,                  1, 2, 0, 38.5348, -121.6702),
    (224, 'Bayside Cinema',               'Bayside Cinema',   0, 8,  '310 Dock Street',      'Marisport', 'CA', '95714', 'Dock Street', 'Front Street',   NULL,                  1, 2, 0, 38.5296, -121.6620),
    (225, 'Harbor Fitness Club',          'the gym',          0, 8,  '75 Pier Road',         'Marisport', 'CA', '95714', 'Pier Road',   'Bay Avenue',     NULL,                  1, 2, 0, 38.5287, -121.6566),
    (226, 'Marisport Middle School',      'Marisport Middle', 0, 3,  '900 Hill Street',      'Marisport', 'CA', '95714', 'Hill Street', 'School Lane',    NULL,                  1, 2, 0, 38.5369, -121.6688),
    (227, 'Seaview Restaurant',           'Seaview',          0, 5,  '12 Front Street',      'Marisport', 'CA', '95714', 'Front Street', 'Harbor Way',    'Lighthouse',          1, 2, 0, 38.5285, -121.6611),
    (228, 'Marisport Hardware and Lumber', 'the hardware store', 0, 4, '1450 Bay Avenue',    'Marisport', 'CA', '95714', 'Bay Avenue',  'Mill Road',      NULL,                  1, 2, 0, 38.5361, -121.6735),
    (229, 'St. Anne''s Church',           'St. Anne''s',      0, 11, '400 Hill Street',      'Marisport', 'CA', '95714', 'Hill Street', 'Church Street',  NULL,                  1, 2, 0, 38.5332, -121.6659),
    (230, 'Quayside Grocery',             'Quayside Grocery', 0, 4,  '88 Dock Street',       'Marisport', 'CA', '95714', 'Dock Street', 'Pier Road',      NULL,                  1, 2, 0, 38.5290, -121.6587),
-- Elmridge
    (240, 'Elmridge Business Park',       'the Business Park', 0, 2, '3000 Commerce Drive',  'Elmridge', 'CA', '95712', 'Commerce Drive', 'Ridge Road',  NULL,                  1, 3, 0, 38.6021, -121.7263),
    (241, 'Elmridge Public Library',      'Elmridge Library', 0, 9,  '150 Elm Street',       'Elmridge', 'CA', '95712', 'Elm Street',   'Center Street',  NULL,                  1, 3, 0, 38.5968, -121.7188),
    (242, 'Elmridge Mall',                'Elmridge Mall',    0, 4,  '2200 Ridge Road',      'Elmridge', 'CA', '95712', 'Ridge Road',   'Highway 16',     NULL,                  1, 3, 0, 38.6004, -121.7312),
    (243, 'Elmridge Golf Course',         'the golf course',  0, 8,  '5 Fairway Drive',      'Elmridge', 'CA', '95712', 'Fairway Drive', 'Ridge Road',    NULL,                  1, 3, 0, 38.6089, -121.7135),
    (244, 'Elmridge Dental Group',        'the dentist',      0, 7,  '410 Center Street',    'Elmridge', 'CA', '95712', 'Center Street', 'Oak Lane',      NULL,                  1, 3, 0, 38.5975, -121.7206),
    (245, 'Greenway Elementary School',   'Greenway School',  0, 3,  '700 Greenway Drive',   'Elmridge', 'CA', '95712', 'Greenway Drive', 'Birch Street', NULL,                  1, 3, 0, 38.5942, -121.7229),
    (246, 'Elmridge Community Center',    'Community Center', 0, 11, '200 Center Street',    'Elmridge', 'CA', '95712', 'Center Street', 'Elm Street',    NULL,                  1, 3, 0, 38.5963, -121.7195),
    (247, 'Valley Fuel Station',          'the gas station',  0, 6,  '1800 Ridge Road',      'Elmridge', 'CA', '95712', 'Ridge Road',   'Valley Road',    NULL,                  1, 3, 0, 38.5993, -121.7287),
    (248, 'Elmridge Veterinary Clinic',   'the vet',          0, 7,  '620 Oak Lane',         'Elmridge', 'CA', '95712', 'Oak Lane',     'Birch Street',   NULL,                  1, 3, 0, 38.5951, -121.7241),
    (249, 'Pinecrest Day Care',           'Pinecrest Day Care', 0, 3, '95 Birch Street',     'Elmridge', 'CA', '95712', 'Birch Street', 'Greenway Drive', NULL,                  1, 3, 0, 38.5937, -121.7218);

-- ===========================================================================
-- Travel modes
-- ===========================================================================
-- Fixed: 0 is the undisclosed mode. 2, 4 and 8 use a vehicle (the program
-- then asks which one); 4 "Car" means a household vehicle and is the mode
-- given to trips recorded by a household's GPS unit. A new trip of a household
-- with vehicles starts as 2 "Car (driver)", without vehicles as 1 "Walk"
-- (fixed: the program finds these modes by id).
INSERT INTO Modes (Mode_ID, Mode_Description) VALUES
    (0,  'Unknown/NA'),
    (1,  'Walk'),
    (2,  'Car (driver)'),
    (3,  'Bicycle'),
    (4,  'Car'),
    (5,  'Bus'),
    (6,  'Train or light rail'),
    (7,  'Taxi'),
    (8,  'Car (passenger)'),
    (9,  'Motorcycle or scooter'),
    (10, 'School bus'),
    (11, 'Ferry'),
    (12, 'Other');

-- ===========================================================================
-- Decision questions
-- ===========================================================================
-- The program asks question n for a fixed kind of change (1 cancel, 2 time,
-- 3 day, 4 location, 6 new final activity, 7 time became known, 8 location
-- became known, 9 any-day activity done on a day, 10 other activity, 11 other
-- mode or vehicle; 5 is kept but not asked). After the answer it asks when
-- the decision was made, except when one of these choice positions is ticked
-- (the positions are fixed by the program, so keep the order):
--   1: 1, 2, 3, 9   2: 1, 2, 3, 8   3: 1, 2, 7   4: 1, 2, 8   6: 1, 9
--   7: 1, 7         8: 1, 9         9: 1, 7      10: 1        5, 11: never asked
-- So position 1 is always "No specific reasons", position 2 of questions 1 to
-- 4 is a correction of a typing mistake, and the last skipping position is
-- "I don't remember why". "Other reasons" has a text box.

INSERT INTO Question_Grp (Question_Grp_ID, Question_Desc, Is_Multiple_Choice) VALUES
    (1,  'Why did you cancel this activity?', 1),
    (2,  'Why did you change the time of this activity?', 1),
    (3,  'Why did you change the day of this activity?', 1),
    (4,  'Why did you change the location of this activity?', 1),
    (5,  'Why did you do this activity although you had not planned it?', 1),
    (6,  'Why did you do this activity at this time?', 1),
    (7,  'Why did you decide to do this activity at this time?', 1),
    (8,  'Why did you decide to do this activity at this location?', 1),
    (9,  'Why did you do this activity on this day?', 1),
    (10, 'Why did you change this activity to a different one?', 1),
    (11, 'Why did you change the travel mode or the vehicle of this trip?', 1);

-- Lists of sub-answers offered beside some choices.
INSERT INTO Response_Choice_Grp (Response_Choice_Grp_Id, Response_Choice_Grp_Desc) VALUES
    (1, 'Who'),
    (2, 'What came up'),
    (3, 'Conditions'),
    (4, 'What made the place better'),
    (5, 'Why the vehicle could not be used');

INSERT INTO Response_Choice (Response_Choice_Grp_Id, Response_Choice_Id, Response_Choice_Desc) VALUES
    (1, 1, 'A household member'),
    (1, 2, 'A friend or relative'),
    (1, 3, 'A co-worker or classmate'),
    (1, 4, 'An employer, teacher or client'),
    (1, 5, 'Someone else'),
    (2, 1, 'Work or school'),
    (2, 2, 'Family matters'),
    (2, 3, 'Health'),
    (2, 4, 'An errand that could not wait'),
    (2, 5, 'An invitation or social event'),
    (2, 6, 'Something else'),
    (3, 1, 'Bad weather'),
    (3, 2, 'Traffic or road works'),
    (3, 3, 'Public transport problems'),
    (3, 4, 'Vehicle problems'),
    (3, 5, 'Feeling tired or unwell'),
    (4, 1, 'It is closer'),
    (4, 2, 'Better prices or quality'),
    (4, 3, 'It is open at that time'),
    (4, 4, 'Easier parking or access'),
    (4, 5, 'It is on the way to another place'),
    (5, 1, 'Another household member used it'),
    (5, 2, 'It was being repaired'),
    (5, 3, 'Parking is difficult at the destination'),
    (5, 4, 'Someone else drove'),
    (5, 5, 'Something else');

-- Columns: question, position, text, sub-answer list (0 none), text box,
-- lines of the caption.
INSERT INTO Question_Choice (Question_Grp_Id, Question_Choice_Id, Question_Choice_Desc,
                             Response_Choice_Grp_Id, Get_Descriptive_Response, Num_Lines) VALUES
-- 1 cancelled
    (1, 1, 'No specific reasons', 0, 0, 1),
    (1, 2, 'It was entered by mistake', 0, 0, 1),
    (1, 3, 'It was entered twice (it is in the calendar already)', 0, 0, 2),
    (1, 4, 'Something more important came up', 2, 0, 2),
    (1, 5, 'Someone else changed or cancelled the plan', 1, 0, 2),
    (1, 6, 'Weather, traffic or health', 3, 0, 2),
    (1, 7, 'There was not enough time', 0, 0, 1),
    (1, 8, 'Other reasons', 0, 1, 2),
    (1, 9, 'I don''t remember why', 0, 0, 1),
-- 2 time changed
    (2, 1, 'No specific reasons', 0, 0, 1),
    (2, 2, 'The time was entered by mistake', 0, 0, 1),
    (2, 3, 'The time entered before was only a rough guess', 0, 0, 2),
    (2, 4, 'Something else came up', 2, 0, 2),
    (2, 5, 'Someone else changed the time', 1, 0, 2),
    (2, 6, 'An earlier activity or trip took longer or shorter than expected', 0, 0, 2),
    (2, 7, 'Other reasons', 0, 1, 2),
    (2, 8, 'I don''t remember why', 0, 0, 1),
-- 3 day changed
    (3, 1, 'No specific reasons', 0, 0, 1),
    (3, 2, 'The day was entered by mistake', 0, 0, 1),
    (3, 3, 'Something else came up on that day', 2, 0, 2),
    (3, 4, 'Someone else changed the day', 1, 0, 2),
    (3, 5, 'Weather, traffic or health', 3, 0, 2),
    (3, 6, 'Other reasons', 0, 1, 2),
    (3, 7, 'I don''t remember why', 0, 0, 1),
-- 4 location changed
    (4, 1, 'No specific reasons', 0, 0, 1),
    (4, 2, 'The location was entered by mistake', 0, 0, 1),
    (4, 3, 'The other place suits me better', 4, 0, 2),
    (4, 4, 'The planned place was closed or not available', 0, 0, 2),
    (4, 5, 'Someone else chose the place', 1, 0, 2),
    (4, 6, 'It fitted better with my other activities or trips', 0, 0, 2),
    (4, 7, 'Other reasons', 0, 1, 2),
    (4, 8, 'I don''t remember why', 0, 0, 1),
-- 5 unplanned activity (not asked by the program)
    (5, 1, 'No specific reasons', 0, 0, 1),
    (5, 2, 'I forgot to enter it in my plans', 0, 0, 1),
    (5, 3, 'Something came up', 2, 0, 2),
    (5, 4, 'Someone asked me to', 1, 0, 2),
    (5, 5, 'Other reasons', 0, 1, 2),
-- 6 new activity in the final schedule
    (6, 1, 'No specific reasons', 0, 0, 1),
    (6, 2, 'It is a routine I did not bother to plan', 0, 0, 2),
    (6, 3, 'I forgot to enter it in my plans', 0, 0, 1),
    (6, 4, 'Something came up that needed doing', 2, 0, 2),
    (6, 5, 'Someone asked me to do it', 1, 0, 2),
    (6, 6, 'I had some free time', 0, 0, 1),
    (6, 7, 'It was convenient, close to where I was', 0, 0, 2),
    (6, 8, 'Other reasons', 0, 1, 2),
    (6, 9, 'I don''t remember why', 0, 0, 1),
-- 7 time became known
    (7, 1, 'No specific reasons', 0, 0, 1),
    (7, 2, 'I made an appointment or booking', 0, 0, 1),
    (7, 3, 'Someone else set the time', 1, 0, 2),
    (7, 4, 'It fitted between my other activities', 0, 0, 2),
    (7, 5, 'Opening hours or a timetable set the time', 0, 0, 2),
    (7, 6, 'Other reasons', 0, 1, 2),
    (7, 7, 'I don''t remember why', 0, 0, 1),
-- 8 location became known
    (8, 1, 'No specific reasons', 0, 0, 1),
    (8, 2, 'It is the place I usually go to', 0, 0, 1),
    (8, 3, 'This place suits me best', 4, 0, 2),
    (8, 4, 'Someone else chose the place', 1, 0, 2),
    (8, 5, 'It was on the way to or from another activity', 0, 0, 2),
    (8, 6, 'It was the only place available', 0, 0, 1),
    (8, 7, 'Someone recommended it to me', 0, 0, 1),
    (8, 8, 'Other reasons', 0, 1, 2),
    (8, 9, 'I don''t remember why', 0, 0, 1),
-- 9 any-day activity done on this day
    (9, 1, 'No specific reasons', 0, 0, 1),
    (9, 2, 'I had time on this day', 0, 0, 1),
    (9, 3, 'There was a deadline', 0, 0, 1),
    (9, 4, 'I combined it with other activities on this day', 0, 0, 2),
    (9, 5, 'Someone else was available on this day', 1, 0, 2),
    (9, 6, 'Other reasons', 0, 1, 2),
    (9, 7, 'I don''t remember why', 0, 0, 1),
-- 10 activity changed
    (10, 1, 'No specific reasons', 0, 0, 1),
    (10, 2, 'I had entered the wrong activity', 0, 0, 1),
    (10, 3, 'Plans changed because something came up', 2, 0, 2),
    (10, 4, 'Someone else changed the plan', 1, 0, 2),
    (10, 5, 'Other reasons', 0, 1, 2),
-- 11 travel mode or vehicle changed
    (11, 1, 'No specific reasons', 0, 0, 1),
    (11, 2, 'The vehicle could not be used', 5, 0, 2),
    (11, 3, 'Weather, traffic or health', 3, 0, 2),
    (11, 4, 'I travelled together with someone else', 1, 0, 2),
    (11, 5, 'Cost, parking or convenience', 0, 0, 1),
    (11, 6, 'The mode or vehicle was entered by mistake', 0, 0, 2),
    (11, 7, 'Other reasons', 0, 1, 2);

-- ===========================================================================
-- Answer lists of the interview
-- ===========================================================================
-- Id 1 of every list is "(Undisclosed/NA)" for members who prefer not to
-- answer. Student_Status ids above 2 mean "a student": the school questions
-- are asked only then.

INSERT INTO Home_Ownership (Home_Ownership_ID, Home_Ownership_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Own'),
    (3, 'Rent'),
    (4, 'Other arrangement');

INSERT INTO Income (Income_ID, Income_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Under $25,000'),
    (3, '$25,000 to $49,999'),
    (4, '$50,000 to $74,999'),
    (5, '$75,000 to $99,999'),
    (6, '$100,000 to $149,999'),
    (7, '$150,000 or more');

INSERT INTO Home_Type (Home_Type_ID, Home_Type_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Single-family house'),
    (3, 'Townhouse or duplex'),
    (4, 'Apartment or condominium'),
    (5, 'Mobile home'),
    (6, 'Other');

INSERT INTO Years_Residence (Years_Residence_ID, Years_Residence_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Less than 1 year'),
    (3, '1 to 2 years'),
    (4, '3 to 5 years'),
    (5, '6 to 10 years'),
    (6, 'More than 10 years');

INSERT INTO Education_Level (Education_Level_ID, Education_Level_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Less than high school'),
    (3, 'High school diploma'),
    (4, 'Some college or technical school'),
    (5, 'Bachelor''s degree'),
    (6, 'Graduate degree');

INSERT INTO Employment_Status (Employment_Status_ID, Employment_Status_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Employed full-time'),
    (3, 'Employed part-time'),
    (4, 'Self-employed'),
    (5, 'Not employed, looking for work'),
    (6, 'Homemaker'),
    (7, 'Retired'),
    (8, 'Not employed (student or child)');

-- The interview stores the text itself; "Other (specify)" (fixed: id 10)
-- asks the member to type the occupation.
INSERT INTO Occupation (Occupation_ID, Occupation_Desc) VALUES
    (1,  '(Undisclosed/NA)'),
    (2,  'Management or business'),
    (3,  'Professional or technical'),
    (4,  'Office or administrative support'),
    (5,  'Sales'),
    (6,  'Service'),
    (7,  'Construction or maintenance'),
    (8,  'Production or transportation'),
    (9,  'Farming, fishing or forestry'),
    (10, 'Other (specify)');

INSERT INTO Student_Status (Student_Status_ID, Student_Status_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Not a student'),
    (3, 'Full-time student'),
    (4, 'Part-time student');

-- Only rows with ALL_VERSION = 1 are offered; 0 keeps a level of an earlier
-- survey readable in old answers without offering it again.
INSERT INTO Student_Level (Student_Level_ID, Student_Level_Desc, ALL_VERSION) VALUES
    (1, '(Undisclosed/NA)', 1),
    (2, 'Preschool or kindergarten', 1),
    (3, 'Elementary school', 1),
    (4, 'Middle school', 1),
    (5, 'High school', 1),
    (6, 'Vocational or technical school', 1),
    (7, 'College or university', 1),
    (8, 'Graduate school', 1),
    (9, 'Adult education (pilot survey only)', 0);

INSERT INTO Family_Role (Family_Role_ID, Family_Role_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Head of household'),
    (3, 'Spouse or partner'),
    (4, 'Child'),
    (5, 'Parent'),
    (6, 'Other relative'),
    (7, 'Roommate or other non-relative');

-- "... time(s) every <unit>"
INSERT INTO Frequency_Repetition_Type (Frequency_Repetition_Type_Id,
                                       Frequency_Repetition_Type_Description) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Day'),
    (3, 'Week'),
    (4, 'Month'),
    (5, 'Year');

INSERT INTO Duration_Timeunit (Duration_Timeunit_Id, Duration_Timeunit_Description) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Minutes'),
    (3, 'Hours'),
    (4, 'Days');

INSERT INTO Vehicle_Type (Vehicle_Type_ID, Vehicle_Type_Desc) VALUES
    (1, '(Undisclosed/NA)'),
    (2, 'Passenger car'),
    (3, 'Van or minivan'),
    (4, 'Sport utility vehicle'),
    (5, 'Pickup truck'),
    (6, 'Motorcycle or scooter'),
    (7, 'Other');
