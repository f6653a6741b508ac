/*
 * Holds the questionnaire's fixed vocabulary as compile-time tables: arrays pair a stored integer
 * with its text, and labelOf turns such an integer back into that text. Beside them stand named
 * constants for a few of the codes, and text lists that carry no integer of their own. The numbers
 * are stored data, so a code must keep its meaning once records exist. The arrays are inline
 * constexpr, so many source files can include them and share one copy.
 */
#pragma once
// The code lists stored in the ...CD columns that several pages share, with
// the labels the pages show, and the nationality labels of Annexure A.
#include <cstddef>

namespace core::codes {

// One row of a list. It is an aggregate without a constructor, which lets the lists be written as
// bare brace pairs and evaluated by the compiler. A code may stand only once within a list, since
// a lookup stops at the first match and would never reach a second row.
struct Code {
    // The stored value, not the row's position. In ProgrammeRegistrationTypeCode, code 9 stands at
    // index 6 because 7 and 8 are skipped; using code - 1 as an index would give row 8, which is
    // code 11.
    int code;
    // Points at a string literal that lives for the whole run, so nobody frees it and a pointer
    // returned by labelOf stays valid after the call.
    const char* label;
};

// The label of a code in a list; nullptr when the list has no such code.
template <std::size_t N> constexpr const char* labelOf(const Code (&list)[N], int code)
{
    // N is deduced from the array argument, so the loop covers exactly that list's rows and no
    // length has to be passed. Comparing codes copes with gaps and with rows in any order. With
    // ProvinceCode and 7, six rows fail to match and the seventh gives "Gauteng".
    for (const Code& c : list)
        if (c.code == code)
            return c.label;
    // Reached for 7 in ProgrammeRegistrationTypeCode, or for 0 in any list here, since they all
    // start at 1. A caller has to test for nullptr before it builds text from the result.
    return nullptr;
}

// GenderCD in every table.
inline constexpr Code GenderCode[] = {
    {1, "Male"},
    {2, "Female"},
};

// PopulationGroupCD.
inline constexpr Code PopulationGroupCode[] = {
    {1, "Black African"},
    {2, "Coloured"},
    {3, "Indian"},
    {4, "White"},
    {5, "Other"},
};

// ProgrammeRegistrationTypeCD: the rows of table 2.5; 7 and 8 are not used.
inline constexpr Code ProgrammeRegistrationTypeCode[] = {
    {1, "REPORT 191 N1 programmes, engineering only, indentured and paid by the employer"},
    {2, "REPORT 191 N2 programmes, engineering only, indentured and paid by the employer"},
    {3, "REPORT 191 N3 programmes, engineering only, indentured and paid by the employer"},
    {4, "REPORT 191 N4 programmes, state funded"},
    {5, "REPORT 191 N5 programmes, state funded"},
    {6, "REPORT 191 N6 programmes, state funded"},
    {9, "NC(V) Level 2 programmes"},
    {10, "NC(V) Level 3 programmes"},
    {11, "NC(V) Level 4 programmes"},
    {12, "Levels 5 and higher programmes in partnership with higher education institutions"},
    {13, "REPORT 550 or NSC (Grade 10 to 12)"},
    {14, "Registered occupational qualifications"},
    {15, "Adult education and training"},
    {16, "Other (short courses, workshops, skills development)"},
};

// ProgrammeDurationTypeCD: the columns of table 2.5.
inline constexpr Code ProgrammeDurationTypeCode[] = {
    {1, "Year"},
    {2, "Semester 1"},
    {3, "Semester 2"},
    {4, "Trimester 1"},
    {5, "Trimester 2"},
    {6, "Trimester 3"},
    {7, "Other"},
};

// ProgrammeTypeCD: tables 2.3, 2.4 and 3.18 use 1 to 5; table 3.17 uses 6 and 7 in place of 1.
inline constexpr Code ProgrammeTypeCode[] = {
    {1, "Report 191"},
    {2, "NC(V)"},
    {3, "Occupational Qualifications"},
    {4, "REPORT 550 or NSC (Grade 10 - 12)"},
    {5, "Other"},
    {6, "Report 191 (N1 - N3)"},
    {7, "Report 191 (N4 - N6)"},
};

// ProvinceCD.
inline constexpr Code ProvinceCode[] = {
    {1, "Western Cape"},
    {2, "Eastern Cape"},
    {3, "Northern Cape"},
    {4, "Free State"},
    {5, "KwaZulu Natal"},
    {6, "North West"},
    {7, "Gauteng"},
    {8, "Mpumalanga"},
    {9, "Limpopo"},
};

// SiteType.
inline constexpr Code SiteTypeCode[] = {
    {1, "Central Office"},
    {2, "Campus"},
};

// SACitizenOrForeignNational, citizenstatusCD.
inline constexpr Code CitizenshipCode[] = {
    {1, "South African citizen"},
    {2, "foreign national"},
};

// StaffCategoryCD.
inline constexpr Code StaffCategoryCode[] = {
    {1, "Lecturing staff"},
    {2, "Management staff"},
    {3, "Support staff"},
};

// RemunerationCD.
inline constexpr Code RemunerationCode[] = {
    {1, "remunerated by PERSAL"},
    {2, "remunerated by the college"},
};

// DurationCD, the type of contract.
inline constexpr Code DurationCode[] = {
    {1, "Full-Time"},
    {2, "Part-Time"},
};

// AppointmentnatureCD.
inline constexpr Code AppointmentNatureCode[] = {
    {1, "Permanent"},
    {2, "Temporary/Contract"},
};

// ProgrammeNCVCD: the rows of tables 3.8 to 3.10, the columns of table 3.16.
inline constexpr Code NcvProgrammeCode[] = {
    {1, "Civil Engineering and Building Construction"},
    {2, "Drawing Office Practice"},
    {3, "Education and Development"},
    {4, "Electrical Infrastructure and Construction"},
    {5, "Engineering and Related Design"},
    {6, "Finance, Economics and Accounting"},
    {7, "Hospitality"},
    {8, "Information Technology and Computer Science"},
    {9, "Management"},
    {10, "Marketing"},
    {11, "Mechatronics"},
    {12, "Office Administration"},
    {13, "Primary Agriculture"},
    {14, "Process Instrumentation"},
    {15, "Process Plant Operations"},
    {16, "Safety in Society"},
    {17, "Tourism"},
    {18, "Transport and Logistics"},
    {19, "Primary Health"},
};

// OrganisingFieldCD, NQFField; 13 only in tbl_LecturerTeachingFields (question 4.32).
inline constexpr Code OrganisingFieldCode[] = {
    {1, "Agriculture and Nature Conservation"},
    {2, "Culture and Arts"},
    {3, "Business, Commerce and Management Studies"},
    {4, "Communication Studies and Language"},
    {5, "Education, Training and Development"},
    {6, "Manufacturing, Engineering and Technology"},
    {7, "Human and Social Studies"},
    {8, "Law, Military Science and Security"},
    {9, "Health Sciences and Social Services"},
    {10, "Physical/Mathematical/Computer & Life Science"},
    {11, "Services"},
    {12, "Physical Planning and Construction"},
    {13, "Other courses"},
};

// SETAID.
inline constexpr Code SetaCode[] = {
    {1, "AGRISETA"},
    {2, "BANKSETA"},
    {3, "CATHSSET"},
    {4, "CETA"},
    {5, "CHIETA"},
    {6, "ETDP-SETA"},
    {7, "EWSETA"},
    {8, "FASSET"},
    {9, "FOODBEV"},
    {10, "FP&M SETA"},
    {11, "HWSETA"},
    {12, "INSETA"},
    {13, "LGSETA"},
    {14, "MERSETA"},
    {15, "MICT SETA"},
    {16, "MQA"},
    {17, "PSETA"},
    {18, "SASSETA"},
    {19, "SERVICES SETA"},
    {20, "TETA"},
    {21, "W&R-SETA"},
};

// Codes the pages name directly.
inline constexpr int Male = 1;
// Has to agree with the "Female" row of GenderCode. Nothing ties the two together at compile time,
// so renumbering one means renumbering the other; the same holds for the constants that follow.
inline constexpr int Female = 2;
// Plain ints give no type checking between lists: CentralOffice and Male are both 1, Campus and
// Female both 2. Compare each constant only with a column that its own list describes.
inline constexpr int CentralOffice = 1;
inline constexpr int Campus = 2;
inline constexpr int SouthAfricanCitizen = 1;
inline constexpr int ForeignNational = 2;
// The last row of OrganisingFieldCode. A loop over the whole array includes it, so a page for a
// table other than tbl_LecturerTeachingFields has to stop at code 12, index 11.
inline constexpr int OtherCourses = 13;  // OrganisingFieldCode of question 4.32

// The survey year of this tool, as ActiveSurveyYear and as the text that
// tbl_GeneralInformation stamps a site with.
inline constexpr int SurveyYear = 2013;
// Must spell the same year as SurveyYear; they are separate constants, so a new year needs both
// changed. The names in ToolFolder.h and the banner title carry the year in their own text and do
// not follow either constant.
inline constexpr const char* SurveyYearText = "2013";

// The NQF levels of lst_OccupationalQualification.NQFLevel.
inline constexpr const char* NqfLevelText[] = {"Level 2", "Level 3", "Level 4"};

// The programmes of lst_Subject.programme.
inline constexpr const char* SubjectProgramme[] = {"Report 191", "NC(V)", "NSC", "Report 550"};

// The Annexure A nationalities: lst_Nationality.ID is the position here
// plus one, and Country is the label exactly; pages 1-60, 61-120, 121-184.
inline constexpr std::size_t NationalityCount = 184;
// Order is data here: index 0 is "AFG : AFGHANISTAN" with ID 1, index 178 is "ZAF : SOUTH AFRICA"
// with ID 179, and index 183 is the closing "ZZZ : NO INFORMATION" with ID 184. The second page
// therefore opens with GBR at index 60 and the third with NLD at index 120. Inserting, removing or
// sorting a row shifts the ID of each row after it, including rows that merely repeat their code
// as the name. Too many rows fail to compile, but too few leave null pointers at the end without
// an error.
inline constexpr const char* NationalityLabels[NationalityCount] = {
    "AFG : AFGHANISTAN",
    "AGO : ANGOLA",
    "AIS : AIS",
    "ALB : ALBANIA",
    "AND : ANDORRA",
    "ANG : ANG",
    "ARE : UNITED ARAB EMIRATES",
    "ARG : ARGENTINA",
    "AUS : AUSTRALIA",
    "AUT : AUSTRIA",
    "AZE : AZERBAIJAN",
    "BDI : BURUNDI",
    "BEL : BELGIUM",
    "BEN : BENIN",
    "BFA : BURKINA FASO",
    "BGD : BANGLADESH",
    "BGR : BULGARIA",
    "BHR : BAHRAIN",
    "BHS : BAHAMAS",
    "BIH : BOSNIA AND HERZEGOVINA",
    "BLR : BELARUS",
    "BMU : BMU",
    "BOL : BOLIVIA",
    "BOT : BOT",
    "BRA : BRAZIL",
    "BTN : BHUTAN",
    "BWA : BOTSWANA",
    "CAF : CENTRAL AFRICAN REPUBLIC",
    "CAN : CANADA",
    "CHE : SWITZERLAND",
    "CHL : CHILE",
    "CHN : CHINA",
    "CIV : COTE DIVOIRE",
    "CMR : CAMEROON",
    "COD : DEMOCRATIC REPUBLIC OF THE CONGO",
    "COG : CONGO",
    "COL : COLOMBIA",
    "COM : COMOROS",
    "CPE : CPE",
    "CUB : CUBA",
    "CYP : CYPRUS",
    "CZE : CZECH REPUBLIC",
    "DEM : DEM",
    "DEU : GERMANY",
    "DJI : DJIBOUTI",
    "DMA : DOMINICA",
    "DNK : DENMARK",
    "DOM : DOMINICAN REPUBLIC",
    "DZA : ALGERIA",
    "ECU : ECUADOR",
    "EGY : EGYPT",
    "ERI : ERITREA",
    "ESP : SPAIN",
    "EST : ESTONIA",
    "ETH : ETHIOPIA",
    "EUR : EUR",
    "FIN : FINLAND",
    "FJI : FIJI",
    "FRA : FRANCE",
    "GAB : GABON",
    "GBR : UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND",
    "GHA : GHANA",
    "GIN : GUINEA",
    "GMB : GAMBIA",
    "GNB : GUINEA-BISSAU",
    "GNQ : EQUATORIAL GUINEA",
    "GRC : GREECE",
    "GUY : GUYANA",
    "HKG : HKG",
    "HND : HONDURAS",
    "HRV : CROATIA",
    "HTI : HAITI",
    "HUN : HUNGARY",
    "IDN : INDONESIA",
    "IND : INDIA",
    "IRL : IRELAND",
    "IRN : IRAN",
    "IRQ : IRAQ",
    "ISL : ICELAND",
    "ISR : ISRAEL",
    "ITA : ITALY",
    "JAM : JAMAICA",
    "JOR : JORDAN",
    "JPN : JAPAN",
    "KAZ : KAZAKHSTAN",
    "KEN : KENYA",
    "KGZ : KYRGYZSTAN",
    "KOR : REPUBLIC OF KOREA",
    "KWT : KUWAIT",
    "LBN : LEBANON",
    "LBR : LIBERIA",
    "LBY : LIBYAN ARAB JAMAHIRIYA",
    "LCA : SAINT LUCIA",
    "LES : LES",
    "LKA : SRI LANKA",
    "LSO : LESOTHO",
    "LTU : LITHUANIA",
    "LUX : LUXEMBOURG",
    "LVA : LATVIA",
    "MAL : MAL",
    "MAR : MOROCCO",
    "MAU : MAU",
    "MCO : MONACO",
    "MDA : REPUBLIC OF MOLDOVA",
    "MDG : MADAGASCAR",
    "MDV : MALDIVES",
    "MEX : MEXICO",
    "MKD : THE FORMER YUGOSLAV REPUBLIC OF MACEDONIA",
    "MLI : MALI",
    "MLT : MALTA",
    "MMR : MYANMAR",
    "MOZ : MOZAMBIQUE",
    "MRT : MAURITANIA",
    "MUS : MAURITIUS",
    "MWI : MALAWI",
    "MYS : MALAYSIA",
    "NAM : NAMIBIA",
    "NER : NIGER",
    "NGA : NIGERIA",
    "NIC : NICARAGUA",
    "NLD : NETHERLANDS",
    "NOR : NORWAY",
    "NPL : NEPAL",
    "NZL : NEW ZEALAND",
    "OMN : OMAN",
    "OTH : OTH",
    "PAK : PAKISTAN",
    "PAN : PANAMA",
    "PER : PERU",
    "PHL : PHILIPPINES",
    "PNG : PAPUA NEW GUINEA",
    "POL : POLAND",
    "PRK : DEMOCRATIC PEOPLES REPUBLIC OF KOREA",
    "PRT : PORTUGAL",
    "PRY : PARAGUAY",
    "PSE : PALESTINE",
    "QAT : QATAR",
    "ROU : ROMANIA",
    "RUS : RUSSIAN FEDERATION",
    "RWA : RWANDA",
    "SAF : SAF",
    "SAU : SAUDI ARABIA",
    "SDN : SUDAN",
    "SEN : SENEGAL",
    "SGP : SINGAPORE",
    "SLB : SOLOMON ISLANDS",
    "SLE : SIERRA LEONE",
    "SLV : EL SALVADOR",
    "SOM : SOMALIA",
    "SRB : SERBIA",
    "SUR : SURINAME",
    "SVK : SLOVAKIA",
    "SVN : SLOVENIA",
    "SWA : SWA",
    "SWE : SWEDEN",
    "SWZ : SWAZILAND",
    "SYC : SEYCHELLES",
    "SYR : SYRIAN ARAB REPUBLIC",
    "TAN : TAN",
    "TCD : CHAD",
    "TGO : TOGO",
    "THA : THAILAND",
    "TJK : TAJIKISTAN",
    "TTO : TRINIDAD AND TOBAGO",
    "TUN : TUNISIA",
    "TUR : TURKEY",
    "TWN : TAIWAN",
    "TZA : UNITED REPUBLIC OF TANZANIA",
    "UGA : UGANDA",
    "UKR : UKRAINE",
    "URY : URUGUAY",
    "USA : UNITED STATES OF AMERICA",
    "UZB : UZBEKISTAN",
    "VCT : SAINT VINCENT AND THE GRENADINES",
    "VEN : VENEZUELA (BOLIVARIAN REPUBLIC OF)",
    "VNM : VIET NAM",
    "YEM : YEMEN",
    "YUG : YUG",
    "ZAF : SOUTH AFRICA",
    "ZAM : ZAM",
    "ZIM : ZIM",
    "ZMB : ZAMBIA",
    "ZWE : ZIMBABWE",
    "ZZZ : NO INFORMATION",
};

} // namespace core::codes
