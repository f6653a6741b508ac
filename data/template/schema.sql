-- The survey database: 29 data tables (tbl_) and 5 lookup tables (lst_).
-- EMIS numbers, codes, counts and years are INTEGER; text compares without
-- regard to case; dates are ISO text. The builder adds the indexes on the
-- site keys and IDnumber; the one index a query needs beyond those stands
-- with its table.

-- Site and institution
CREATE TABLE tbl_GeneralInformation (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER,
    CollegeName TEXT COLLATE NOCASE, CampusName TEXT COLLATE NOCASE,
    SiteType INTEGER, ProvinceCD INTEGER, SurveyYear TEXT COLLATE NOCASE,
    Postal_box TEXT COLLATE NOCASE, Postal_bag TEXT COLLATE NOCASE, Postal_office TEXT COLLATE NOCASE,
    Postal_city TEXT COLLATE NOCASE, Postal_Code TEXT COLLATE NOCASE,
    Physical_Building TEXT COLLATE NOCASE, Physical_street TEXT COLLATE NOCASE,
    Physical_City TEXT COLLATE NOCASE, Physical_Code TEXT COLLATE NOCASE,
    Cellphone TEXT COLLATE NOCASE, email TEXT COLLATE NOCASE, website TEXT COLLATE NOCASE,
    MISManager INTEGER, MISSystem INTEGER, MISProgramme INTEGER,
    MISProgrammeOther TEXT COLLATE NOCASE, MISManagerName TEXT COLLATE NOCASE,
    Municipalarea TEXT COLLATE NOCASE, Manager TEXT COLLATE NOCASE,
    telephone TEXT COLLATE NOCASE, facsimile TEXT COLLATE NOCASE,
    MISTelephone TEXT COLLATE NOCASE, MISFacsimile TEXT COLLATE NOCASE, MISEmail TEXT COLLATE NOCASE,
    MISYear TEXT COLLATE NOCASE, GISLongitude TEXT COLLATE NOCASE, GISLatitude TEXT COLLATE NOCASE
);
-- The site list asks for the sites of one survey year: this index answers it
-- alone, without reading the wide rows of the table.
CREATE INDEX idx_GeneralInformation_SurveyYear ON tbl_GeneralInformation
    (SurveyYear, CollegeName, CollegeEmisNumber, CampusEmisNumber, CampusName, SiteType);
CREATE TABLE tbl_SETAAccreditation (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER, SETAID INTEGER
);
CREATE TABLE tbl_Hostels (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER,
    hostelname TEXT COLLATE NOCASE, Num_Of_Hostels TEXT COLLATE NOCASE,
    Physical_Building TEXT COLLATE NOCASE, Physical_street TEXT COLLATE NOCASE,
    Physical_City TEXT COLLATE NOCASE, Physical_Code TEXT COLLATE NOCASE,
    telephone TEXT COLLATE NOCASE, facsimile TEXT COLLATE NOCASE,
    GISLat TEXT COLLATE NOCASE, GISLong TEXT COLLATE NOCASE
);

-- Control totals
CREATE TABLE tbl_StaffCount (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, StaffCategoryCD INTEGER, GenderCD INTEGER,
    RemunerationCD INTEGER, DurationCD INTEGER, AppointmentnatureCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_LectureStaff (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, RemunerationCD INTEGER, GenderCD INTEGER,
    DegreetypeCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentEnrolment (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeTypeCD INTEGER, GenderCD INTEGER,
    SurveyYear INTEGER, SACitizenOrForeignNational INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentAgreements (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeTypeCD INTEGER, AgreementTypeCD INTEGER,
    GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentRegistration (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeRegistrationTypeCD INTEGER,
    ProgrammeDurationTypeCD INTEGER, GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);

-- Learners by programme
CREATE TABLE tbl_StudentFTE (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeRegistrationTypeCD INTEGER,
    VocationalFieldFTECD INTEGER, SurveyYear INTEGER, Quantity REAL
);
CREATE TABLE tbl_StudentPopulationGroup191 (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeRegistrationTypeCD INTEGER,
    VocationalField191CD INTEGER, PopulationGroupCD INTEGER, GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentPopulationGroupNCV (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeRegistrationTypeCD INTEGER,
    ProgrammeNCVCD INTEGER, PopulationGroupCD INTEGER, GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_Level5Programmes (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeName TEXT COLLATE NOCASE,
    InstitutionHE TEXT COLLATE NOCASE, ProgrammeLevel INTEGER, MaleEnrolment INTEGER, SurveyYear INTEGER,
    FemaleEnrolment INTEGER
);
CREATE TABLE tbl_StudentPopulationGroupNSC (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, Grade INTEGER, PopulationGroupCD INTEGER,
    GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentPopulationGroupAET (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, AETLevel INTEGER, PopulationGroupCD INTEGER,
    GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);

-- Personnel
CREATE TABLE tbl_staffdetail (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SiteType INTEGER, StaffCategoryCD INTEGER,
    Title TEXT COLLATE NOCASE, Initials TEXT COLLATE NOCASE, Surname TEXT COLLATE NOCASE,
    IDnumber TEXT COLLATE NOCASE, citizenstatusCD INTEGER, PersalNo TEXT COLLATE NOCASE,
    sacenumber TEXT COLLATE NOCASE, GenderCD INTEGER, dateofbirth TEXT, PopulationGroupCD INTEGER,
    Cellphone TEXT COLLATE NOCASE, hometelephone TEXT COLLATE NOCASE, homelanguagecd INTEGER,
    DisabilityCD INTEGER, disabilityother TEXT COLLATE NOCASE, personnelcategorycd INTEGER,
    AppointmentnatureCD INTEGER, RemunerationCD INTEGER, DurationCD INTEGER,
    employeenumber TEXT COLLATE NOCASE, Nationality TEXT COLLATE NOCASE, SurveyYear INTEGER
);
CREATE TABLE tbl_StaffTraining (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER, IDnumber TEXT COLLATE NOCASE,
    CourseName TEXT COLLATE NOCASE, CourseHours INTEGER, Serviceprovider TEXT COLLATE NOCASE
);
CREATE TABLE tbl_StaffQualificationType (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER, IDnumber TEXT COLLATE NOCASE,
    qualificationtypeCD INTEGER, TradeDescription TEXT COLLATE NOCASE, qualificationother TEXT COLLATE NOCASE,
    workplaceexperience INTEGER
);
CREATE TABLE tbl_LecturerContactMonth (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER, IDnumber TEXT COLLATE NOCASE,
    MonthCD INTEGER
);
CREATE TABLE tbl_LecturerTeachingSubject (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER, IDnumber TEXT COLLATE NOCASE,
    subjectcode TEXT COLLATE NOCASE, TeachingLevel INTEGER, Teachinghours INTEGER, TeachingExperience INTEGER,
    TrainingYears INTEGER
);
CREATE TABLE tbl_LecturerQualificationSubject (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER, IDnumber TEXT COLLATE NOCASE,
    subjectcode TEXT COLLATE NOCASE, TeachingExperience INTEGER, TrainingYears INTEGER
);
CREATE TABLE tbl_LecturerTeachingFields (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, SurveyYear INTEGER, IDnumber TEXT COLLATE NOCASE,
    OrganisingFieldCD INTEGER, Teachinghours INTEGER, TeachingExperience INTEGER, TrainingYears INTEGER
);

-- Learners by qualification, age, needs and origin
CREATE TABLE tbl_StudentRegistrationOccupational (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, NQFID INTEGER, Quantity INTEGER, SurveyYear INTEGER
);
CREATE TABLE tbl_StudentPopulationGroupOcc (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, OrganisingFieldCD INTEGER, PopulationGroupCD INTEGER,
    GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentAgeLevel2 (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeNCVCD INTEGER, Age INTEGER,
    SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentAgeEnrolment (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeTypeCD INTEGER, Age INTEGER, GenderCD INTEGER,
    SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_SNEStudentEnrolment (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProgrammeTypeCD INTEGER, DisabilityCD INTEGER,
    GenderCD INTEGER, SurveyYear INTEGER, Quantity INTEGER
);
CREATE TABLE tbl_StudentBoarders (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, ProvinceCD INTEGER, Country TEXT COLLATE NOCASE,
    MaleEnrolment INTEGER, FemaleEnrolment INTEGER, SurveyYear INTEGER
);
CREATE TABLE tbl_AnnexureA (
    CollegeEmisNumber INTEGER, CampusEmisNumber INTEGER, Nationality INTEGER, gYear INTEGER,
    NumberOfStudents INTEGER
);
-- Carried by the template; nothing uses it.
CREATE TABLE tbl_SubjectLoad (CollegeEmisNumber INTEGER, subjectcode TEXT COLLATE NOCASE);

-- Lookup tables
CREATE TABLE lst_college (
    CollegeEmisNumber INTEGER, CollegeName TEXT COLLATE NOCASE, CampusEmisNumber INTEGER,
    CampusName TEXT COLLATE NOCASE, SiteType INTEGER, ProvinceCD INTEGER
);
CREATE TABLE lst_Province (ProvinceCD INTEGER, province TEXT COLLATE NOCASE);
CREATE TABLE lst_Nationality (ID INTEGER, Country TEXT COLLATE NOCASE);
CREATE TABLE lst_OccupationalQualification (
    NQFField INTEGER, NQFID INTEGER, QualificationTitle TEXT COLLATE NOCASE, NQFLevel TEXT COLLATE NOCASE
);
CREATE TABLE lst_Subject (
    subjectid INTEGER PRIMARY KEY, subjectcode TEXT COLLATE NOCASE, description TEXT COLLATE NOCASE,
    programme TEXT COLLATE NOCASE
);
