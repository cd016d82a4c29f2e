-- The sample survey catalogue of vanto.mdb in Spanish (vanto-admin create
-- --language es). Same tables, ids and flags as data/catalogue.sql, whose
-- comments say what each id and flag means; only the texts differ. Change
-- both files together: a test compares them.
--
-- Terms used throughout: actividad, viaje, lugar, miembro del hogar, hogar,
-- vehiculo (with its accent); the household is addressed as "usted".

-- ===========================================================================
-- Actividades
-- ===========================================================================

INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, Abstraction_Level,
                        Always_Checked, Not_A_Default, Ask_Frequency, Ask_Duration, Ask_Hours,
                        Ask_Involved_Persons, Ask_Substitute_Persons, Ask_Locations) VALUES
-- Categories
    (1,  'Tareas del hogar',       0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (2,  'Trabajo/Estudios',       0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (3,  'Compras',                0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (4,  'Trámites personales',    0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (5,  'Vida social',            0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (6,  'Tiempo libre',           0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (7,  'Cuidado personal',       0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (8,  'Solo para niños',        0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (9,  'Viajes',                 0, 1, 0, 1, 0, 0, 0, 0, 0, 0),
    (10, 'Sin especificar',        0, 1, 0, 1, 0, 0, 0, 0, 0, 0);

INSERT INTO Activities (Activity_ID, Activity_Description, Parent_ID, Abstraction_Level,
                        Always_Checked, Not_A_Default, Ask_Frequency, Ask_Duration, Ask_Hours,
                        Ask_Involved_Persons, Ask_Substitute_Persons, Ask_Locations) VALUES
-- 1 Tareas del hogar
    (101, 'Preparar comidas',                         1, 2, 0, 0, 0, 0, 1, 0, 0, 0),
    (102, 'Lavar los platos',                         1, 2, 0, 1, 1, 1, 0, 0, 1, 0),
    (103, 'Limpiar la casa',                          1, 2, 0, 0, 1, 1, 1, 1, 1, 0),
    (104, 'Lavar y planchar la ropa',                 1, 2, 0, 1, 1, 1, 1, 0, 1, 0),
    (105, 'Dar de comer y cuidar a las mascotas',     1, 2, 0, 1, 1, 1, 0, 0, 1, 0),
    (106, 'Jardinería y trabajo en el patio',         1, 2, 0, 1, 1, 1, 1, 1, 1, 0),
    (107, 'Reparaciones y mantenimiento de la casa',  1, 2, 0, 1, 1, 1, 0, 1, 1, 0),
    (108, 'Pagar cuentas y papeleo del hogar',        1, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (109, 'Cuidar a los niños en casa',               1, 2, 0, 1, 1, 1, 1, 1, 1, 0),
    (110, 'Cuidar a un familiar adulto',              1, 2, 0, 1, 1, 1, 1, 1, 1, 0),
    (111, 'Lavar o revisar el auto en casa',         1, 2, 0, 1, 1, 1, 0, 0, 1, 0),
    (112, 'Costura, arreglos y manualidades',         1, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (113, 'Ordenar y organizar',                      1, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (114, '[Otra.....]',                              1, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (199, 'Otras...',                                 1, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 2 Trabajo/Estudios
    (115, 'Trabajar en el lugar de trabajo habitual', 2, 2, 0, 1, 1, 1, 1, 0, 0, 1),
    (116, 'Trabajar en otro lugar de trabajo',        2, 2, 0, 1, 1, 1, 1, 0, 0, 1),
    (117, 'Trabajar desde casa',                      2, 2, 0, 1, 1, 1, 1, 0, 0, 0),
    (118, 'Reunión de trabajo',                       2, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (119, 'Diligencia de trabajo',                    2, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (120, 'Asistir a clases',                         2, 2, 0, 1, 1, 1, 1, 0, 0, 1),
    (121, 'Estudiar o hacer tareas escolares',        2, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (122, 'Buscar trabajo o entrevista de trabajo',   2, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (123, 'Trabajo voluntario',                       2, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (124, '[Otra.....]',                              2, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (299, 'Otras...',                                 2, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 3 Compras
    (125, 'Comprar comestibles',                      3, 2, 0, 0, 1, 1, 1, 1, 1, 1),
    (126, 'Comprar ropa y zapatos',                   3, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (127, 'Comprar artículos para el hogar',          3, 2, 0, 1, 1, 1, 0, 1, 1, 1),
    (128, 'Poner gasolina',                           3, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (129, 'Mirar tiendas en un centro comercial o mercado', 3, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (130, 'Comprar comida para llevar',               3, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (131, 'Comprar aparatos electrónicos o electrodomésticos', 3, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (132, '[Otra.....]',                              3, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (399, 'Otras...',                                 3, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 4 Trámites personales
    (133, 'Ir al banco',                              4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (134, 'Ir a la oficina de correos',               4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (135, 'Visita al médico o al dentista',           4, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (136, 'Peluquería o salón de belleza',            4, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (137, 'Servicio o reparación del auto',          4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (138, 'Llevar o recoger a alguien',               4, 2, 0, 1, 1, 1, 1, 1, 1, 1),
    (139, 'Oficina del gobierno',                     4, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (140, 'Asistir a un servicio religioso',          4, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (141, 'Tintorería o lavandería',                  4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (142, 'Visita a la biblioteca',                   4, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (143, 'Cita legal o financiera',                  4, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (144, 'Llevar una mascota al veterinario',        4, 2, 0, 1, 1, 1, 0, 0, 1, 1),
    (145, '[Otra.....]',                              4, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (499, 'Otras...',                                 4, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 5 Vida social
    (146, 'Visitar a amigos o familiares',            5, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (147, 'Recibir invitados en casa',                5, 2, 0, 1, 1, 1, 1, 1, 0, 0),
    (148, 'Comer fuera en un restaurante o café',     5, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (149, 'Fiesta o celebración',                     5, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (150, 'Reunión de un club o de la comunidad',     5, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (151, '[Otra.....]',                              5, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (599, 'Otras...',                                 5, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 6 Tiempo libre
    (152, 'Deporte o ejercicio',                      6, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (153, 'Cine, teatro o concierto',                 6, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (154, 'Ver televisión o videos',                  6, 2, 0, 1, 1, 1, 1, 0, 0, 0),
    (155, 'Leer',                                     6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (156, 'Usar la computadora por ocio',             6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (157, 'Pasatiempos en casa',                      6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (158, 'Descansar o relajarse',                    6, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (159, '[Otra.....]',                              6, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (173, 'Caminar, correr o andar en bicicleta por placer', 6, 2, 0, 1, 1, 1, 1, 1, 0, 1),
    (174, 'Ir a un parque o a la playa',              6, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (175, 'Pasear en auto',                          6, 2, 0, 1, 1, 1, 0, 1, 0, 0),
    (699, 'Otras...',                                 6, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 7 Cuidado personal
    (161, 'Dormir',                                   7, 2, 1, 0, 0, 0, 1, 0, 0, 0),
    (162, 'Comer en casa',                            7, 2, 1, 0, 0, 0, 1, 0, 0, 0),
    (163, 'Asearse y vestirse',                       7, 2, 1, 0, 0, 0, 1, 0, 0, 0),
    (164, 'Tomar una siesta',                         7, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (165, 'Tomar medicinas o atención médica en casa', 7, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (166, 'Rezar o meditar en casa',                  7, 2, 0, 1, 1, 1, 1, 0, 0, 0),
    (167, '[Otra.....]',                              7, 2, 0, 1, 0, 0, 0, 0, 0, 0),
    (799, 'Otras...',                                 7, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 8 Solo para niños
    (168, 'Ir a la escuela',                          8, 2, 0, 1, 0, 0, 1, 0, 0, 0),
    (169, 'Guardería o jardín de niños',              8, 2, 0, 1, 1, 1, 1, 0, 1, 1),
    (170, 'Jugar',                                    8, 2, 0, 1, 1, 1, 0, 1, 0, 1),
    (171, 'Hacer la tarea',                           8, 2, 0, 1, 1, 1, 1, 1, 0, 0),
    (172, 'Clases o deportes después de la escuela',  8, 2, 0, 1, 1, 1, 1, 1, 1, 1),
    (899, 'Otras...',                                 8, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 9 Viajes
    (176, 'Esperar un autobús, un tren o un ferry',   9, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (177, 'Cambiar a otro medio de transporte',       9, 2, 0, 1, 1, 1, 0, 0, 0, 1),
    (178, 'Buscar estacionamiento',                   9, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (179, 'Acompañar a alguien en un viaje',          9, 2, 0, 1, 1, 1, 0, 1, 0, 0),
    (999, 'Otras...',                                 9, 2, 1, 1, 0, 0, 0, 0, 0, 0),
-- 10 Sin especificar
    (160,  'Actividad que no sé nombrar',             10, 2, 1, 1, 0, 0, 0, 0, 0, 0),
    (1001, 'Actividad aún no elegida',                10, 2, 1, 1, 0, 0, 0, 0, 0, 0),
    (180,  'Esperar a alguien',                       10, 2, 0, 1, 1, 1, 0, 1, 0, 0),
    (181,  'No hacer nada en particular',             10, 2, 0, 1, 1, 1, 0, 0, 0, 0),
    (1099, 'Otras...',                                10, 2, 1, 1, 0, 0, 0, 0, 0, 0);

-- ===========================================================================
-- Lugares
-- ===========================================================================

INSERT INTO Location_Type (Location_Type_Id, Location_Type_Desc) VALUES
    (1,  'Casa'),
    (2,  'Lugar de trabajo u oficina'),
    (3,  'Escuela o universidad'),
    (4,  'Tienda o mercado'),
    (5,  'Restaurante o café'),
    (6,  'Servicios (banco, correos, peluquería)'),
    (7,  'Atención médica'),
    (8,  'Tiempo libre o deporte'),
    (9,  'Edificio público'),
    (10, 'Terminal o parada de transporte'),
    (11, 'Iglesia o salón comunitario'),
    (12, 'Ningún lugar específico');

INSERT INTO Location_Reference_Table (Location_Reference_Id, Location_Reference_Desc) VALUES
    (1, 'Dirección completa'),
    (2, 'Esquina más cercana'),
    (3, 'Solo un punto de referencia o la zona'),
    (4, 'Punto en el mapa'),
    (5, 'No se sabe');

-- Shorthand_Loc_Desc is shown after the program's "at " ("en ").
INSERT INTO Locations (Location_ID, Location_Description, Shorthand_Loc_Desc, Location_Owner_Group,
                       Location_Type_Id, Location_Reference_Id, Location_Suspend) VALUES
    (1,   'Casa',                      'casa',            0, 1,  NULL, 0),
    (100, 'Lugar no específico',       'varios lugares',  0, 12, 5,   0),
    (101, 'No lo sé',                  'un lugar desconocido', 0, 12, 5, 0);

-- Street, city and state are addresses and stay as they are written.
INSERT INTO Locations (Location_ID, Location_Description, Shorthand_Loc_Desc, Location_Owner_Group,
                       Location_Type_Id, Location_Street, Location_City, Location_State,
                       Location_Zip, Location_Cross_Street_1, Location_Cross_Street_2,
                       Location_Landmark, Location_Reference_Id, Map_Id, Location_Suspend,
                       Latitude, Longitude) VALUES
-- Halden
    (201, 'Biblioteca Pública de Halden',  'la biblioteca de Halden', 0, 9,  '315 Main Street',      'Halden', 'CA', '95710', 'Main Street',    '3rd Street',     'Plaza del Ayuntamiento', 1, 1, 0, 38.5449, -121.7405),
    (202, 'Ayuntamiento de Halden',        'el Ayuntamiento', 0, 9,  '300 Main Street',      'Halden', 'CA', '95710', 'Main Street',    '3rd Street',     'Torre del reloj',     1, 1, 0, 38.5446, -121.7412),
    (203, 'Estación Central de Halden',    'la estación de Halden', 0, 10, '1 Depot Road',   'Halden', 'CA', '95710', 'Depot Road',     '2nd Street',     'Torre de agua',       1, 1, 0, 38.5432, -121.7378),
    (204, 'Mercado Fairfield',             'el Mercado Fairfield', 0, 4,  '1220 Linden Avenue', 'Halden', 'CA', '95710', 'Linden Avenue',  'Oak Street',  NULL,                  1, 1, 0, 38.5511, -121.7486),
    (205, 'Hospital Comunitario de Halden', 'el hospital',    0, 7,  '2100 Cedar Street',    'Halden', 'CA', '95711', 'Cedar Street',   'Hospital Drive', NULL,                  1, 1, 0, 38.5527, -121.7561),
    (206, 'Escuela Primaria Linden',       'la escuela Linden', 0, 3,  '850 Linden Avenue',  'Halden', 'CA', '95710', 'Linden Avenue',  'Elm Street',     NULL,                  1, 1, 0, 38.5493, -121.7459),
    (207, 'Escuela Secundaria de Halden',  'la secundaria de Halden', 0, 3,  '1500 College Road', 'Halden', 'CA', '95711', 'College Road', 'Pine Street', 'Estadio',             1, 1, 0, 38.5398, -121.7533),
    (208, 'Universidad Estatal de Halden', 'la universidad',  0, 3,  '1 University Circle',  'Halden', 'CA', '95711', 'College Road',   'Russell Avenue', 'Campanario del campus', 1, 1, 0, 38.5382, -121.7617),
    (209, 'Centro Comercial Northgate',    'el centro comercial Northgate', 0, 4,  '4400 North Main Street', 'Halden', 'CA', '95710', 'North Main Street', 'Covell Road', NULL,       1, 1, 0, 38.5612, -121.7420),
    (210, 'Oficina de Correos de Halden',  'la oficina de correos', 0, 6,  '410 2nd Street',   'Halden', 'CA', '95710', '2nd Street',     'Main Street',    NULL,                  1, 1, 0, 38.5441, -121.7397),
    (211, 'Parque Riverside',              'el parque Riverside', 0, 8,  '200 River Road',   'Halden', 'CA', '95710', 'River Road',     'Park Lane',      'Puente peatonal',     1, 1, 0, 38.5365, -121.7329),
    (212, 'Centro Acuático de Halden',     'la piscina',      0, 8,  '1900 Pine Street',     'Halden', 'CA', '95711', 'Pine Street',    'College Road',   NULL,                  1, 1, 0, 38.5405, -121.7502),
    (213, 'Clínica Médica Cedar Street',   'la clínica Cedar', 0, 7,  '1640 Cedar Street',   'Halden', 'CA', '95711', 'Cedar Street',   'Maple Avenue',   NULL,                  1, 1, 0, 38.5506, -121.7530),
    (214, 'Banco First Community',         'el banco',        0, 6,  '225 Main Street',      'Halden', 'CA', '95710', 'Main Street',    '2nd Street',     NULL,                  1, 1, 0, 38.5440, -121.7418),
    (215, 'Mercado de Agricultores de Halden', 'el mercado de agricultores', 0, 4,  'Central Park, 4th Street', 'Halden', 'CA', '95710', '4th Street', 'B Street', 'Parque Central', 2, 1, 0, 38.5457, -121.7440),
    (216, 'Café de la Esquina',            'el Café de la Esquina', 0, 5,  '102 3rd Street', 'Halden', 'CA', '95710', '3rd Street',     'B Street',       NULL,                  1, 1, 0, 38.5452, -121.7431),
-- Marisport
    (220, 'Terminal de Ferry de Marisport', 'el ferry',       0, 10, '1 Harbor Way',         'Marisport', 'CA', '95714', 'Harbor Way',  'Front Street',   'Faro',                1, 2, 0, 38.5281, -121.6602),
    (221, 'Centro Comercial Harbor de Marisport', 'el centro comercial Harbor', 0, 4,  '500 Front Street', 'Marisport', 'CA', '95714', 'Front Street', 'Dock Street', NULL,         1, 2, 0, 38.5302, -121.6641),
    (222, 'Oficinas de la Autoridad Portuaria', 'la Autoridad Portuaria', 0, 2,  '20 Harbor Way', 'Marisport', 'CA', '95714', 'Harbor Way', 'Pier Road',  'Grúas de contenedores', 1, 2, 0, 38.5274, -121.6578),
    (223, 'Hospital General de Marisport', 'el hospital de Marisport', 0, 7, '1200 Bay Avenue', 'Marisport', 'CA', '95714', 'Bay Avenue',  'Hill Street',    NULL,                  1, 2, 0, 38.5348, -121.6702),
    (224, 'Cine Bayside',                  'el cine Bayside', 0, 8,  '310 Dock Street',      'Marisport', 'CA', '95714', 'Dock Street', 'Front Street',   NULL,                  1, 2, 0, 38.5296, -121.6620),
    (225, 'Gimnasio Harbor',               'el gimnasio',     0, 8,  '75 Pier Road',         'Marisport', 'CA', '95714', 'Pier Road',   'Bay Avenue',     NULL,                  1, 2, 0, 38.5287, -121.6566),
    (226, 'Escuela Intermedia de Marisport', 'la escuela intermedia', 0, 3,  '900 Hill Street', 'Marisport', 'CA', '95714', 'Hill Street', 'School Lane', NULL,                  1, 2, 0, 38.5369, -121.6688),
    (227, 'Restaurante Seaview',           'el restaurante Seaview', 0, 5,  '12 Front Street', 'Marisport', 'CA', '95714', 'Front Street', 'Harbor Way', 'Faro',                1, 2, 0, 38.5285, -121.6611),
    (228, 'Ferretería y Maderería de Marisport', 'la ferretería', 0, 4, '1450 Bay Avenue',   'Marisport', 'CA', '95714', 'Bay Avenue',  'Mill Road',      NULL,                  1, 2, 0, 38.5361, -121.6735),
    (229, 'Iglesia de Santa Ana',          'Santa Ana',       0, 11, '400 Hill Street',      'Marisport', 'CA', '95714', 'Hill Street', 'Church Street',  NULL,                  1, 2, 0, 38.5332, -121.6659),
    (230, 'Tienda de Comestibles Quayside', 'la tienda Quayside', 0, 4,  '88 Dock Street',   'Marisport', 'CA', '95714', 'Dock Street', 'Pier Road',      NULL,                  1, 2, 0, 38.5290, -121.6587),
-- Elmridge
    (240, 'Parque Empresarial de Elmridge', 'el parque empresarial', 0, 2, '3000 Commerce Drive', 'Elmridge', 'CA', '95712', 'Commerce Drive', 'Ridge Road', NULL,                1, 3, 0, 38.6021, -121.7263),
    (241, 'Biblioteca Pública de Elmridge', 'la biblioteca de Elmridge', 0, 9,  '150 Elm Street', 'Elmridge', 'CA', '95712', 'Elm Street', 'Center Street', NULL,                1, 3, 0, 38.5968, -121.7188),
    (242, 'Centro Comercial Elmridge',     'el centro comercial Elmridge', 0, 4,  '2200 Ridge Road', 'Elmridge', 'CA', '95712', 'Ridge Road', 'Highway 16', NULL,               1, 3, 0, 38.6004, -121.7312),
    (243, 'Campo de Golf de Elmridge',     'el campo de golf', 0, 8,  '5 Fairway Drive',     'Elmridge', 'CA', '95712', 'Fairway Drive', 'Ridge Road',    NULL,                  1, 3, 0, 38.6089, -121.7135),
    (244, 'Clínica Dental de Elmridge',    'el dentista',     0, 7,  '410 Center Street',    'Elmridge', 'CA', '95712', 'Center Street', 'Oak Lane',      NULL,                  1, 3, 0, 38.5975, -121.7206),
    (245, 'Escuela Primaria Greenway',     'la escuela Greenway', 0, 3,  '700 Greenway Drive', 'Elmridge', 'CA', '95712', 'Greenway Drive', 'Birch Street', NULL,              1, 3, 0, 38.5942, -121.7229),
    (246, 'Centro Comunitario de Elmridge', 'el centro comunitario', 0, 11, '200 Center Street', 'Elmridge', 'CA', '95712', 'Center Street', 'Elm Street', NULL,               1, 3, 0, 38.5963, -121.7195),
    (247, 'Gasolinera Valley',             'la gasolinera',   0, 6,  '1800 Ridge Road',      'Elmridge', 'CA', '95712', 'Ridge Road',   'Valley Road',    NULL,                  1, 3, 0, 38.5993, -121.7287),
    (248, 'Clínica Veterinaria de Elmridge', 'el veterinario', 0, 7,  '620 Oak Lane',        'Elmridge', 'CA', '95712', 'Oak Lane',     'Birch Street',   NULL,                  1, 3, 0, 38.5951, -121.7241),
    (249, 'Guardería Pinecrest',           'la guardería Pinecrest', 0, 3, '95 Birch Street', 'Elmridge', 'CA', '95712', 'Birch Street', 'Greenway Drive', NULL,                1, 3, 0, 38.5937, -121.7218);

-- ===========================================================================
-- Medios de transporte
-- ===========================================================================
INSERT INTO Modes (Mode_ID, Mode_Description) VALUES
    (0,  'Desconocido/No aplica'),
    (1,  'A pie'),
    (2,  'Auto (conductor)'),
    (3,  'Bicicleta'),
    (4,  'Auto'),
    (5,  'Autobús'),
    (6,  'Tren o tren ligero'),
    (7,  'Taxi'),
    (8,  'Auto (pasajero)'),
    (9,  'Motocicleta o scooter'),
    (10, 'Autobús escolar'),
    (11, 'Transbordador (ferry)'),
    (12, 'Otro');

-- ===========================================================================
-- Preguntas sobre las decisiones (positions as in data/catalogue.sql)
-- ===========================================================================

INSERT INTO Question_Grp (Question_Grp_ID, Question_Desc, Is_Multiple_Choice) VALUES
    (1,  '¿Por qué canceló esta actividad?', 1),
    (2,  '¿Por qué cambió la hora de esta actividad?', 1),
    (3,  '¿Por qué cambió el día de esta actividad?', 1),
    (4,  '¿Por qué cambió el lugar de esta actividad?', 1),
    (5,  '¿Por qué realizó esta actividad si no la había planeado?', 1),
    (6,  '¿Por qué realizó esta actividad a esta hora?', 1),
    (7,  '¿Por qué decidió realizar esta actividad a esta hora?', 1),
    (8,  '¿Por qué decidió realizar esta actividad en este lugar?', 1),
    (9,  '¿Por qué realizó esta actividad este día?', 1),
    (10, '¿Por qué cambió esta actividad por otra?', 1),
    (11, '¿Por qué cambió el medio de transporte o el vehículo de este viaje?', 1);

INSERT INTO Response_Choice_Grp (Response_Choice_Grp_Id, Response_Choice_Grp_Desc) VALUES
    (1, 'Quién'),
    (2, 'Qué surgió'),
    (3, 'Circunstancias'),
    (4, 'Qué hizo mejor el lugar'),
    (5, 'Por qué no se pudo usar el vehículo');

INSERT INTO Response_Choice (Response_Choice_Grp_Id, Response_Choice_Id, Response_Choice_Desc) VALUES
    (1, 1, 'Un miembro del hogar'),
    (1, 2, 'Un amigo o familiar'),
    (1, 3, 'Un compañero de trabajo o de clase'),
    (1, 4, 'Un empleador, maestro o cliente'),
    (1, 5, 'Otra persona'),
    (2, 1, 'El trabajo o la escuela'),
    (2, 2, 'Asuntos familiares'),
    (2, 3, 'La salud'),
    (2, 4, 'Un trámite que no podía esperar'),
    (2, 5, 'Una invitación o un evento social'),
    (2, 6, 'Otra cosa'),
    (3, 1, 'Mal tiempo'),
    (3, 2, 'Tráfico u obras en la calle'),
    (3, 3, 'Problemas con el transporte público'),
    (3, 4, 'Problemas con el vehículo'),
    (3, 5, 'Cansancio o malestar'),
    (4, 1, 'Está más cerca'),
    (4, 2, 'Mejores precios o calidad'),
    (4, 3, 'Está abierto a esa hora'),
    (4, 4, 'Es más fácil estacionar o llegar'),
    (4, 5, 'Queda de camino a otro lugar'),
    (5, 1, 'Otro miembro del hogar lo usó'),
    (5, 2, 'Estaba en reparación'),
    (5, 3, 'Es difícil estacionar en el destino'),
    (5, 4, 'Otra persona manejó'),
    (5, 5, 'Otra razón');

INSERT INTO Question_Choice (Question_Grp_Id, Question_Choice_Id, Question_Choice_Desc,
                             Response_Choice_Grp_Id, Get_Descriptive_Response, Num_Lines) VALUES
-- 1 cancelada
    (1, 1, 'Sin razones específicas', 0, 0, 1),
    (1, 2, 'La anoté por error', 0, 0, 1),
    (1, 3, 'La anoté dos veces (ya está en el calendario)', 0, 0, 2),
    (1, 4, 'Surgió algo más importante', 2, 0, 2),
    (1, 5, 'Otra persona cambió o canceló el plan', 1, 0, 2),
    (1, 6, 'El tiempo, el tráfico o la salud', 3, 0, 2),
    (1, 7, 'No hubo tiempo suficiente', 0, 0, 1),
    (1, 8, 'Otras razones', 0, 1, 2),
    (1, 9, 'No recuerdo por qué', 0, 0, 1),
-- 2 hora cambiada
    (2, 1, 'Sin razones específicas', 0, 0, 1),
    (2, 2, 'Anoté la hora por error', 0, 0, 1),
    (2, 3, 'La hora anotada antes era solo aproximada', 0, 0, 2),
    (2, 4, 'Surgió otra cosa', 2, 0, 2),
    (2, 5, 'Otra persona cambió la hora', 1, 0, 2),
    (2, 6, 'Una actividad o un viaje anterior duró más o menos de lo previsto', 0, 0, 2),
    (2, 7, 'Otras razones', 0, 1, 2),
    (2, 8, 'No recuerdo por qué', 0, 0, 1),
-- 3 día cambiado
    (3, 1, 'Sin razones específicas', 0, 0, 1),
    (3, 2, 'Anoté el día por error', 0, 0, 1),
    (3, 3, 'Surgió otra cosa ese día', 2, 0, 2),
    (3, 4, 'Otra persona cambió el día', 1, 0, 2),
    (3, 5, 'El tiempo, el tráfico o la salud', 3, 0, 2),
    (3, 6, 'Otras razones', 0, 1, 2),
    (3, 7, 'No recuerdo por qué', 0, 0, 1),
-- 4 lugar cambiado
    (4, 1, 'Sin razones específicas', 0, 0, 1),
    (4, 2, 'Anoté el lugar por error', 0, 0, 1),
    (4, 3, 'El otro lugar me conviene más', 4, 0, 2),
    (4, 4, 'El lugar planeado estaba cerrado o no estaba disponible', 0, 0, 2),
    (4, 5, 'Otra persona eligió el lugar', 1, 0, 2),
    (4, 6, 'Encajaba mejor con mis otras actividades o viajes', 0, 0, 2),
    (4, 7, 'Otras razones', 0, 1, 2),
    (4, 8, 'No recuerdo por qué', 0, 0, 1),
-- 5 actividad no planeada (not asked by the program)
    (5, 1, 'Sin razones específicas', 0, 0, 1),
    (5, 2, 'Olvidé anotarla en mis planes', 0, 0, 1),
    (5, 3, 'Surgió algo', 2, 0, 2),
    (5, 4, 'Alguien me lo pidió', 1, 0, 2),
    (5, 5, 'Otras razones', 0, 1, 2),
-- 6 actividad nueva en el horario final
    (6, 1, 'Sin razones específicas', 0, 0, 1),
    (6, 2, 'Es una rutina que no me molesté en planear', 0, 0, 2),
    (6, 3, 'Olvidé anotarla en mis planes', 0, 0, 1),
    (6, 4, 'Surgió algo que había que hacer', 2, 0, 2),
    (6, 5, 'Alguien me pidió que la hiciera', 1, 0, 2),
    (6, 6, 'Tenía tiempo libre', 0, 0, 1),
    (6, 7, 'Me resultaba cómodo, cerca de donde estaba', 0, 0, 2),
    (6, 8, 'Otras razones', 0, 1, 2),
    (6, 9, 'No recuerdo por qué', 0, 0, 1),
-- 7 la hora se supo
    (7, 1, 'Sin razones específicas', 0, 0, 1),
    (7, 2, 'Hice una cita o una reserva', 0, 0, 1),
    (7, 3, 'Otra persona fijó la hora', 1, 0, 2),
    (7, 4, 'Cabía entre mis otras actividades', 0, 0, 2),
    (7, 5, 'El horario de atención o de transporte fijó la hora', 0, 0, 2),
    (7, 6, 'Otras razones', 0, 1, 2),
    (7, 7, 'No recuerdo por qué', 0, 0, 1),
-- 8 el lugar se supo
    (8, 1, 'Sin razones específicas', 0, 0, 1),
    (8, 2, 'Es el lugar al que voy normalmente', 0, 0, 1),
    (8, 3, 'Este lugar es el que más me conviene', 4, 0, 2),
    (8, 4, 'Otra persona eligió el lugar', 1, 0, 2),
    (8, 5, 'Quedaba de camino hacia o desde otra actividad', 0, 0, 2),
    (8, 6, 'Era el único lugar disponible', 0, 0, 1),
    (8, 7, 'Alguien me lo recomendó', 0, 0, 1),
    (8, 8, 'Otras razones', 0, 1, 2),
    (8, 9, 'No recuerdo por qué', 0, 0, 1),
-- 9 actividad de cualquier día hecha este día
    (9, 1, 'Sin razones específicas', 0, 0, 1),
    (9, 2, 'Tenía tiempo este día', 0, 0, 1),
    (9, 3, 'Había una fecha límite', 0, 0, 1),
    (9, 4, 'La combiné con otras actividades de este día', 0, 0, 2),
    (9, 5, 'Otra persona estaba disponible este día', 1, 0, 2),
    (9, 6, 'Otras razones', 0, 1, 2),
    (9, 7, 'No recuerdo por qué', 0, 0, 1),
-- 10 actividad cambiada
    (10, 1, 'Sin razones específicas', 0, 0, 1),
    (10, 2, 'Había anotado una actividad equivocada', 0, 0, 1),
    (10, 3, 'Los planes cambiaron porque surgió algo', 2, 0, 2),
    (10, 4, 'Otra persona cambió el plan', 1, 0, 2),
    (10, 5, 'Otras razones', 0, 1, 2),
-- 11 medio de transporte o vehículo cambiado
    (11, 1, 'Sin razones específicas', 0, 0, 1),
    (11, 2, 'No se pudo usar el vehículo', 5, 0, 2),
    (11, 3, 'El tiempo, el tráfico o la salud', 3, 0, 2),
    (11, 4, 'Viajé junto con otra persona', 1, 0, 2),
    (11, 5, 'El costo, el estacionamiento o la comodidad', 0, 0, 1),
    (11, 6, 'Anoté el medio de transporte o el vehículo por error', 0, 0, 2),
    (11, 7, 'Otras razones', 0, 1, 2);

-- ===========================================================================
-- Listas de respuestas de la entrevista
-- ===========================================================================

INSERT INTO Home_Ownership (Home_Ownership_ID, Home_Ownership_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Propia'),
    (3, 'Alquilada'),
    (4, 'Otro arreglo');

INSERT INTO Income (Income_ID, Income_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Menos de $25,000'),
    (3, 'De $25,000 a $49,999'),
    (4, 'De $50,000 a $74,999'),
    (5, 'De $75,000 a $99,999'),
    (6, 'De $100,000 a $149,999'),
    (7, '$150,000 o más');

INSERT INTO Home_Type (Home_Type_ID, Home_Type_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Casa unifamiliar'),
    (3, 'Casa adosada o dúplex'),
    (4, 'Apartamento o condominio'),
    (5, 'Casa móvil'),
    (6, 'Otro');

INSERT INTO Years_Residence (Years_Residence_ID, Years_Residence_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Menos de 1 año'),
    (3, 'De 1 a 2 años'),
    (4, 'De 3 a 5 años'),
    (5, 'De 6 a 10 años'),
    (6, 'Más de 10 años');

INSERT INTO Education_Level (Education_Level_ID, Education_Level_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Sin diploma de secundaria'),
    (3, 'Diploma de secundaria'),
    (4, 'Algunos estudios universitarios o técnicos'),
    (5, 'Licenciatura'),
    (6, 'Posgrado');

INSERT INTO Employment_Status (Employment_Status_ID, Employment_Status_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Empleo de tiempo completo'),
    (3, 'Empleo de medio tiempo'),
    (4, 'Trabaja por cuenta propia'),
    (5, 'Sin empleo, buscando trabajo'),
    (6, 'Se dedica al hogar'),
    (7, 'Jubilado'),
    (8, 'Sin empleo (estudiante o niño)');

-- Id 10 asks the member to type the occupation.
INSERT INTO Occupation (Occupation_ID, Occupation_Desc) VALUES
    (1,  '(Prefiere no decir/No aplica)'),
    (2,  'Dirección o negocios'),
    (3,  'Profesional o técnico'),
    (4,  'Oficina o apoyo administrativo'),
    (5,  'Ventas'),
    (6,  'Servicios'),
    (7,  'Construcción o mantenimiento'),
    (8,  'Producción o transporte'),
    (9,  'Agricultura, pesca o silvicultura'),
    (10, 'Otra (especifique)');

INSERT INTO Student_Status (Student_Status_ID, Student_Status_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'No es estudiante'),
    (3, 'Estudiante de tiempo completo'),
    (4, 'Estudiante de medio tiempo');

INSERT INTO Student_Level (Student_Level_ID, Student_Level_Desc, ALL_VERSION) VALUES
    (1, '(Prefiere no decir/No aplica)', 1),
    (2, 'Preescolar o jardín de niños', 1),
    (3, 'Escuela primaria', 1),
    (4, 'Escuela intermedia', 1),
    (5, 'Escuela secundaria', 1),
    (6, 'Escuela vocacional o técnica', 1),
    (7, 'Universidad', 1),
    (8, 'Estudios de posgrado', 1),
    (9, 'Educación para adultos (solo encuesta piloto)', 0);

INSERT INTO Family_Role (Family_Role_ID, Family_Role_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Jefe o jefa del hogar'),
    (3, 'Cónyuge o pareja'),
    (4, 'Hijo o hija'),
    (5, 'Padre o madre'),
    (6, 'Otro familiar'),
    (7, 'Compañero de casa u otra persona no familiar');

-- "... vez/veces cada <unidad>"
INSERT INTO Frequency_Repetition_Type (Frequency_Repetition_Type_Id,
                                       Frequency_Repetition_Type_Description) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Día'),
    (3, 'Semana'),
    (4, 'Mes'),
    (5, 'Año');

INSERT INTO Duration_Timeunit (Duration_Timeunit_Id, Duration_Timeunit_Description) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Minutos'),
    (3, 'Horas'),
    (4, 'Días');

INSERT INTO Vehicle_Type (Vehicle_Type_ID, Vehicle_Type_Desc) VALUES
    (1, '(Prefiere no decir/No aplica)'),
    (2, 'Auto'),
    (3, 'Camioneta o minivan'),
    (4, 'Vehículo deportivo utilitario (SUV)'),
    (5, 'Camioneta pickup'),
    (6, 'Motocicleta o scooter'),
    (7, 'Otro');
