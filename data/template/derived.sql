-- Rows derived from the lookup rows, run after they are loaded: one
-- General Information row per site of the register, not yet taken into
-- the 2013 survey and with its answers empty.
INSERT INTO tbl_GeneralInformation (CollegeEmisNumber, CampusEmisNumber, CollegeName, CampusName, SiteType,
                                    ProvinceCD, SurveyYear)
SELECT CollegeEmisNumber, CampusEmisNumber, CollegeName, CampusName, SiteType, ProvinceCD, '2012' FROM lst_college;
