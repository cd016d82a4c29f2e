-- The survey database vanto.mdb (SQLite 3).
--
-- Storage conventions: dates 'YYYY-MM-DD', times of day 'HH:MM:SS' (midnight
-- at the end of a day is 23:59:59), date-times 'YYYY-MM-DD HH:MM:SS', all as
-- text; Booleans 0/1. The declared types DATE, TIME, DATETIME and BOOLEAN tell
-- the program how to read a column back. Columns marked "as entered" keep what
-- a person typed (NUMERIC affinity: numbers stay numbers, other text stays).
--
-- No foreign keys: the program keeps references consistent itself.

PRAGMA user_version = 1;

-- Catalogue tables ----------------------------------------------------------

CREATE TABLE Activities (
    Activity_ID            INTEGER PRIMARY KEY,
    Activity_Description   TEXT,
    Parent_ID              INTEGER,
    Abstraction_Level      INTEGER,
    Always_Checked         BOOLEAN NOT NULL DEFAULT 0,
    Owner_Group            INTEGER NOT NULL DEFAULT 0,
    Owner_Person           INTEGER NOT NULL DEFAULT 0,
    Ask_Frequency          BOOLEAN NOT NULL DEFAULT 0,
    Ask_Duration           BOOLEAN NOT NULL DEFAULT 0,
    Ask_Hours              BOOLEAN NOT NULL DEFAULT 0,
    Ask_Involved_Persons   BOOLEAN NOT NULL DEFAULT 0,
    Ask_Substitute_Persons BOOLEAN NOT NULL DEFAULT 0,
    Ask_Locations          BOOLEAN NOT NULL DEFAULT 0,
    Not_A_Default          BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX Activities_Parent ON Activities (Parent_ID);
CREATE INDEX Activities_Owner ON Activities (Owner_Group);

CREATE TABLE Location_Type (
    Location_Type_Id   INTEGER PRIMARY KEY,
    Location_Type_Desc TEXT
);

CREATE TABLE Location_Reference_Table (
    Location_Reference_Id   INTEGER PRIMARY KEY,
    Location_Reference_Desc TEXT
);

CREATE TABLE Locations (
    Location_ID             INTEGER PRIMARY KEY,
    Location_Description    TEXT,
    Shorthand_Loc_Desc      TEXT,
    Location_Owner_Group    INTEGER,
    Location_Type_Id        INTEGER,
    Location_Street         TEXT,
    Location_City           TEXT,
    Location_State          TEXT,
    Location_Zip            TEXT,
    Location_Cross_Street_1 TEXT,
    Location_Cross_Street_2 TEXT,
    Location_Between_1      TEXT,
    Location_Between_2      TEXT,
    Location_Quadrant       TEXT,
    Location_Landmark       TEXT,
    Location_Reference_Id   INTEGER,
    Location_Main_Site_1    TEXT,
    Location_Main_Site_2    TEXT,
    Location_Main_Site_3    TEXT,
    Location_Main_Site_4    TEXT,
    Map_Id                  INTEGER,
    Location_Suspend        BOOLEAN NOT NULL DEFAULT 0,
    Latitude                REAL,
    Longitude               REAL
);
CREATE INDEX Locations_Owner ON Locations (Location_Owner_Group);

CREATE TABLE Modes (
    Mode_ID          INTEGER PRIMARY KEY,
    Mode_Description TEXT
);

CREATE TABLE Question_Grp (
    Question_Grp_ID    INTEGER PRIMARY KEY,
    Question_Desc      TEXT,
    Is_Multiple_Choice BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Question_Choice (
    Question_Grp_Id          INTEGER NOT NULL,
    Question_Choice_Id       INTEGER NOT NULL,
    Question_Choice_Desc     TEXT,
    Response_Choice_Grp_Id   INTEGER NOT NULL DEFAULT 0,
    Get_Descriptive_Response BOOLEAN NOT NULL DEFAULT 0,
    Num_Lines                INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Question_Grp_Id, Question_Choice_Id)
);

CREATE TABLE Response_Choice_Grp (
    Response_Choice_Grp_Id   INTEGER PRIMARY KEY,
    Response_Choice_Grp_Desc TEXT
);

CREATE TABLE Response_Choice (
    Response_Choice_Grp_Id INTEGER NOT NULL,
    Response_Choice_Id     INTEGER NOT NULL,
    Response_Choice_Desc   TEXT,
    PRIMARY KEY (Response_Choice_Grp_Id, Response_Choice_Id)
);

-- Lookup lists; each has an "(Undisclosed/NA)" entry.
CREATE TABLE Home_Ownership (Home_Ownership_ID INTEGER PRIMARY KEY, Home_Ownership_Desc TEXT);
CREATE TABLE Income (Income_ID INTEGER PRIMARY KEY, Income_Desc TEXT);
CREATE TABLE Home_Type (Home_Type_ID INTEGER PRIMARY KEY, Home_Type_Desc TEXT);
CREATE TABLE Years_Residence (Years_Residence_ID INTEGER PRIMARY KEY, Years_Residence_Desc TEXT);
CREATE TABLE Education_Level (Education_Level_ID INTEGER PRIMARY KEY, Education_Level_Desc TEXT);
CREATE TABLE Employment_Status (Employment_Status_ID INTEGER PRIMARY KEY, Employment_Status_Desc TEXT);
CREATE TABLE Occupation (Occupation_ID INTEGER PRIMARY KEY, Occupation_Desc TEXT);
CREATE TABLE Student_Status (Student_Status_ID INTEGER PRIMARY KEY, Student_Status_Desc TEXT);
CREATE TABLE Student_Level (
    Student_Level_ID   INTEGER PRIMARY KEY,
    Student_Level_Desc TEXT,
    ALL_VERSION        BOOLEAN NOT NULL DEFAULT 1
);
CREATE TABLE Family_Role (Family_Role_ID INTEGER PRIMARY KEY, Family_Role_Desc TEXT);
CREATE TABLE Frequency_Repetition_Type (
    Frequency_Repetition_Type_Id          INTEGER PRIMARY KEY,
    Frequency_Repetition_Type_Description TEXT
);
CREATE TABLE Duration_Timeunit (
    Duration_Timeunit_Id          INTEGER PRIMARY KEY,
    Duration_Timeunit_Description TEXT
);
CREATE TABLE Vehicle_Type (Vehicle_Type_ID INTEGER PRIMARY KEY, Vehicle_Type_Desc TEXT);

-- Household tables ------------------------------------------------------------

CREATE TABLE Groups (
    Group_ID           INTEGER PRIMARY KEY,
    User_ID            INTEGER,
    Password           INTEGER,
    VANTOVersion       TEXT,
    Grp_Finish_Interview BOOLEAN NOT NULL DEFAULT 0,
    InterviewBeginDate DATETIME,
    InterviewEndDate   DATETIME,
    Schedule_Begin     DATE,
    Last_Location_Id   INTEGER,
    Household_Size     NUMERIC,
    Street_Num         TEXT,
    City               TEXT,
    State              TEXT,
    Zip                TEXT,
    Home_Ownership_ID  INTEGER,
    Income_ID          INTEGER,
    Home_Type_ID       INTEGER,
    Years_Residence_ID INTEGER,
    Date_Residence     DATE,
    TARN_UserID        TEXT,
    TARN_Password      TEXT
);
CREATE INDEX Groups_User ON Groups (User_ID);

CREATE TABLE Users (
    Group_ID             INTEGER NOT NULL,
    Person_ID            INTEGER NOT NULL,
    First_Name           TEXT,
    Last_Name            TEXT,
    Gender               TEXT,
    Age                  NUMERIC,
    Licensed_to_Drive    BOOLEAN NOT NULL DEFAULT 0,
    Wkly_Work_Hrs        NUMERIC,
    School_Name          TEXT,
    School_City          TEXT,
    Student_Status_ID    INTEGER,
    Family_Role_ID       INTEGER,
    Student_Level_ID     INTEGER,
    Education_Level_ID   INTEGER,
    Employment_Status_ID INTEGER,
    Occupation_ID        INTEGER,
    Occupation           TEXT,
    Is_Adult             BOOLEAN NOT NULL DEFAULT 0,
    Last_Activity_Id     INTEGER DEFAULT 1,
    User_Finish_Interview BOOLEAN NOT NULL DEFAULT 0,
    InterviewBeginDate   DATETIME,
    InterviewEndDate     DATETIME,
    Read_weekly          BOOLEAN NOT NULL DEFAULT 0,
    One_page_reminder    BOOLEAN NOT NULL DEFAULT 0,
    User_Read_Final_Inst BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (Group_ID, Person_ID)
);

CREATE TABLE Vehicles (
    Vehicle_ID       INTEGER PRIMARY KEY,
    Group_ID         INTEGER NOT NULL,
    Vehicle_Type_ID  INTEGER,
    Make             TEXT,
    Model            TEXT,
    Manufacture_Year NUMERIC,
    Seats            NUMERIC,
    EDCU_ID          INTEGER
);
CREATE INDEX Vehicles_Group ON Vehicles (Group_ID);

CREATE TABLE Groups_Locations (
    Group_ID    INTEGER NOT NULL,
    Location_ID INTEGER NOT NULL
);
CREATE INDEX Groups_Locations_Group ON Groups_Locations (Group_ID);

CREATE TABLE User_Activities (
    Group_ID                     INTEGER NOT NULL,
    Person_ID                    INTEGER NOT NULL,
    Activity_ID                  INTEGER NOT NULL,
    Is_Frequent                  BOOLEAN NOT NULL DEFAULT 0,
    Know_Typical_Duration        BOOLEAN NOT NULL DEFAULT 0,
    Know_Typical_Time            BOOLEAN NOT NULL DEFAULT 0,
    Has_Involved_Persons         BOOLEAN NOT NULL DEFAULT 0,
    Has_Substitute_Persons       BOOLEAN NOT NULL DEFAULT 0,
    Frequency_Number_of_Times    NUMERIC,
    Frequency_Repetition_Type_Id INTEGER,
    Typical_Duration             NUMERIC,
    Duration_Timeunit_Id         INTEGER,
    Typical_Day_Monday           BOOLEAN NOT NULL DEFAULT 0,
    Typical_Day_Tuesday          BOOLEAN NOT NULL DEFAULT 0,
    Typical_Day_Wednesday        BOOLEAN NOT NULL DEFAULT 0,
    Typical_Day_Thursday         BOOLEAN NOT NULL DEFAULT 0,
    Typical_Day_Friday           BOOLEAN NOT NULL DEFAULT 0,
    Typical_Day_Saturday         BOOLEAN NOT NULL DEFAULT 0,
    Typical_Day_Sunday           BOOLEAN NOT NULL DEFAULT 0,
    Has_fixed_days               INTEGER,
    Has_fixed_Time               INTEGER,
    Typical_Start                TIME,
    Typical_End                  TIME,
    Typical_Involved_Persons     TEXT,
    Typical_Substitute_Persons   TEXT,
    PRIMARY KEY (Group_ID, Person_ID, Activity_ID)
);

CREATE TABLE User_Act_Loc (
    Group_ID    INTEGER NOT NULL,
    Person_ID   INTEGER NOT NULL,
    Activity_ID INTEGER NOT NULL,
    Location_ID INTEGER NOT NULL
);
CREATE INDEX User_Act_Loc_Group ON User_Act_Loc (Group_ID, Person_ID);

CREATE TABLE User_Modes (
    Group_ID  INTEGER NOT NULL,
    Person_ID INTEGER NOT NULL,
    Mode_Id   INTEGER NOT NULL
);
CREATE INDEX User_Modes_Group ON User_Modes (Group_ID, Person_ID);

CREATE TABLE Schedule (
    Group_ID         INTEGER NOT NULL,
    Person_ID        INTEGER NOT NULL,
    Week_Beg_Date    DATE,
    Day              INTEGER,
    Event_ID         INTEGER NOT NULL,
    Event_Sequence   INTEGER NOT NULL,
    Current          BOOLEAN,
    Type             TEXT,
    Activity_Status  TEXT,
    Event_Type       TEXT,
    Activity_ID      INTEGER,
    Location_ID      INTEGER,
    Mode_Id          INTEGER,
    Vehicle_ID       INTEGER,
    Start            TIME,
    "End"            TIME,
    Duration         INTEGER,
    Know_Act_Time    BOOLEAN NOT NULL DEFAULT 0,
    Travel_Required  BOOLEAN NOT NULL DEFAULT 0,
    Description      TEXT,
    Origin           TEXT,
    Destination      TEXT,
    Involved_Persons TEXT,
    EntryDate        DATETIME,
    PRIMARY KEY (Group_ID, Person_ID, Event_ID, Event_Sequence)
);
CREATE INDEX Schedule_Week ON Schedule (Group_ID, Person_ID, Week_Beg_Date, Day, Current, Activity_Status);
CREATE INDEX Schedule_Event ON Schedule (Group_ID, Event_ID);

CREATE TABLE Finalize_Status (
    Group_ID            INTEGER NOT NULL,
    Person_ID           INTEGER NOT NULL,
    Day_Finalize_Date   DATE NOT NULL,
    Day_Finalize_Status TEXT,
    PRIMARY KEY (Group_ID, Person_ID, Day_Finalize_Date)
);

CREATE TABLE Answer (
    Group_Id               INTEGER NOT NULL,
    person_id              INTEGER NOT NULL,
    Event_Id               INTEGER,
    Event_Sequence         INTEGER,
    Question_Grp_ID        INTEGER,
    Question_Choice_Id     INTEGER,
    Response_Choice_Grp_Id INTEGER,
    Response_Choice_Id     INTEGER,
    Descriptive_response   TEXT,
    Timming                INTEGER,
    Timming_Description    TEXT
);
CREATE INDEX Answer_Event ON Answer (Group_Id, person_id, Event_Id, Event_Sequence);

CREATE TABLE GPS_Trips (
    Group_ID    INTEGER NOT NULL,
    Vehicle_ID  INTEGER NOT NULL,
    Trip_ID     INTEGER NOT NULL,
    Trace_ID    INTEGER NOT NULL,
    Start_Time  DATETIME,
    End_Time    DATETIME,
    Start_Lat   REAL,
    Start_Lon   REAL,
    Start_Speed REAL,
    End_Lat     REAL,
    End_Lon     REAL,
    End_Speed   REAL,
    PRIMARY KEY (Group_ID, Vehicle_ID, Trip_ID)
);
CREATE UNIQUE INDEX GPS_Trips_Trace ON GPS_Trips (Trace_ID);

CREATE TABLE GPS_Tracking_Data (
    Trip_ID   INTEGER NOT NULL,
    GPS_Time  DATETIME,
    Latitude  REAL,
    Longitude REAL,
    Speed     REAL
);
CREATE INDEX GPS_Tracking_Data_Trip ON GPS_Tracking_Data (Trip_ID);

-- Plans suggested from a member's typical activities ("your usual week") and
-- accepted: one row per stored event, naming the typical activity it came
-- from, so suggested plans can be told from typed ones. Added after the first
-- surveys: the program adds both tables to a file that lacks them.
CREATE TABLE Suggested_Events (
    Group_ID    INTEGER NOT NULL,
    Person_ID   INTEGER NOT NULL,
    Event_ID    INTEGER NOT NULL,
    Activity_ID INTEGER NOT NULL,
    Accepted_At DATETIME,
    PRIMARY KEY (Group_ID, Person_ID, Event_ID)
);

-- The weeks for which a member was offered the usual week, and the answer;
-- the offer is made once a week.
CREATE TABLE Usual_Week_Offers (
    Group_ID      INTEGER NOT NULL,
    Person_ID     INTEGER NOT NULL,
    Week_Beg_Date DATE NOT NULL,
    Offered_At    DATETIME,
    Accepted      BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (Group_ID, Person_ID, Week_Beg_Date)
);

-- Named queries ---------------------------------------------------------------

-- A typical activity with the catalogue's name and whether its frequency is asked.
CREATE VIEW ViewUserActFreq AS
SELECT User_Activities.*, Activities.Activity_Description, Activities.Ask_Frequency
FROM User_Activities, Activities
WHERE (User_Activities.Activity_ID = Activities.Activity_Id);

-- A household's frequent places with their names.
CREATE VIEW ViewGrpLocDesc AS
SELECT Groups_Locations.Group_ID, Groups_Locations.Location_ID, Locations.Location_Description
FROM Groups_Locations, Locations
WHERE (Groups_Locations.Location_ID = Locations.Location_ID);

-- For the survey's analysts: places with the name of their reference kind.
CREATE VIEW Location_Reference AS
SELECT Locations.Location_ID, Locations.Location_Description,
       Location_Reference_Table.Location_Reference_Id,
       Location_Reference_Table.Location_Reference_Desc
FROM Locations LEFT JOIN Location_Reference_Table
  ON Locations.Location_Reference_Id = Location_Reference_Table.Location_Reference_Id;

-- For the survey's analysts: each stored event with its activity and place names.
CREATE VIEW Locations_Activities AS
SELECT Schedule.Group_ID, Schedule.Person_ID, Schedule.Event_ID, Schedule.Event_Sequence,
       Schedule.Activity_ID, Activities.Activity_Description,
       Schedule.Location_ID, Locations.Location_Description
FROM Schedule
LEFT JOIN Activities ON Schedule.Activity_ID = Activities.Activity_ID
LEFT JOIN Locations ON Schedule.Location_ID = Locations.Location_ID;

-- For the survey's analysts: each answer with the question and choice texts.
CREATE VIEW Help AS
SELECT Answer.*, Question_Grp.Question_Desc, Question_Choice.Question_Choice_Desc,
       Response_Choice.Response_Choice_Desc
FROM Answer
LEFT JOIN Question_Grp ON Answer.Question_Grp_ID = Question_Grp.Question_Grp_ID
LEFT JOIN Question_Choice ON Answer.Question_Grp_ID = Question_Choice.Question_Grp_Id
                         AND Answer.Question_Choice_Id = Question_Choice.Question_Choice_Id
LEFT JOIN Response_Choice ON Answer.Response_Choice_Grp_Id = Response_Choice.Response_Choice_Grp_Id
                         AND Answer.Response_Choice_Id = Response_Choice.Response_Choice_Id;

CREATE VIEW sqlUsersByGrp AS SELECT * FROM Users;
