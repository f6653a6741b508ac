// The template database the build makes: its password, tables, lookup rows,
// encryption, and that Debian's sqlcipher tool opens it.
#include "support/TestSupport.h"

#include "core/CodeLists.h"
#include "core/ToolFolder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

using testsupport::binFolder;
using testsupport::password;

namespace {

// Reads the built template itself. Tests that need to write make a survey in a tool folder of
// their own, so the template stays as it was for the others.
class Template : public ::testing::Test {
protected:
    static QString file() { return binFolder() + "/" + core::TemplateFileName; }
    static std::vector<QVariantMap> rows(const QString& sql, const db::Params& params = {})
    {
        return testsupport::query(file(), sql, params);
    }
    static int count(const QString& sql, const db::Params& params = {})
    {
        // Takes the first value of the first row, so the statement must give at least one row and
        // should have a single column: QVariantMap sorts by column name, not by the order in the
        // select. A plain count(*) gives one row even for an empty table.
        return rows(sql, params).front().first().toInt();
    }
};

// The names must be spelt exactly as in the database, upper and lower case included: they are
// compared as text and looked up in sqlite_master with "=", which respects case there. Several
// tests below walk this list, so a table added to the template belongs here too.
const QStringList Tables{
    "lst_college", "lst_Nationality", "lst_OccupationalQualification", "lst_Province", "lst_Subject",
    "tbl_AnnexureA", "tbl_GeneralInformation", "tbl_Hostels", "tbl_LectureStaff", "tbl_LecturerContactMonth",
    "tbl_LecturerQualificationSubject", "tbl_LecturerTeachingFields", "tbl_LecturerTeachingSubject",
    "tbl_Level5Programmes", "tbl_SETAAccreditation", "tbl_SNEStudentEnrolment", "tbl_StaffCount",
    "tbl_staffdetail", "tbl_StaffQualificationType", "tbl_StaffTraining", "tbl_StudentAgeEnrolment",
    "tbl_StudentAgeLevel2", "tbl_StudentAgreements", "tbl_StudentBoarders", "tbl_StudentEnrolment",
    "tbl_StudentFTE", "tbl_StudentPopulationGroup191", "tbl_StudentPopulationGroupAET",
    "tbl_StudentPopulationGroupNCV", "tbl_StudentPopulationGroupNSC", "tbl_StudentPopulationGroupOcc",
    "tbl_StudentRegistration", "tbl_StudentRegistrationOccupational", "tbl_SubjectLoad"};

TEST_F(Template, OpensWithThePasswordOfSurveyIniAndHoldsThe34Tables)
{
    // Rules out an empty or cut-off password before the file is opened with it.
    ASSERT_EQ(password().size(), 10);
    QStringList names;
    for (const auto& r : rows("select name from sqlite_master where type = 'table'"))
        names << r.value("name").toString();
    QStringList wanted = Tables;
    // Both lists are sorted by the same rule, so just the content is compared and not the order in
    // which the tables were created.
    names.sort(Qt::CaseInsensitive);
    wanted.sort(Qt::CaseInsensitive);
    // Joined into one text, so a failure prints both lists in full and a missing or extra name can
    // be seen.
    EXPECT_EQ(names.join(", ").toStdString(), wanted.join(", ").toStdString());
    EXPECT_EQ(Tables.size(), 34);
}

TEST_F(Template, DeclaresTheColumnTypes)
{
    struct Type {
        const char* table;
        const char* column;
        const char* type;
    };
    for (const Type& t : {Type{"tbl_StudentFTE", "Quantity", "REAL"}, Type{"tbl_GeneralInformation", "SurveyYear", "TEXT"},
                          Type{"tbl_StudentRegistration", "Quantity", "INTEGER"},
                          Type{"tbl_staffdetail", "IDnumber", "TEXT"}, Type{"lst_Subject", "subjectid", "INTEGER"},
                          Type{"tbl_AnnexureA", "gYear", "INTEGER"}}) {
        const auto cols = rows(QStringLiteral("PRAGMA table_info(%1)").arg(t.table));
        const auto it = std::find_if(cols.begin(), cols.end(), [&](const QVariantMap& c) {
            // SQLite ignores case in column names, so the look-up does too.
            return c.value("name").toString().compare(t.column, Qt::CaseInsensitive) == 0;
        });
        // Ends the test before the iterator is used if the column is not there.
        ASSERT_NE(it, cols.end()) << t.table << "." << t.column;
        EXPECT_EQ(it->value("type").toString(), t.type) << t.table << "." << t.column;
    }
    // Every EMIS number is a number and every text column ignores case.
    for (const QString& table : Tables) {
        const QString ddl = rows("select sql from sqlite_master where name = ?", {table}).front().value("sql").toString();
        // The pattern looks for a breach of the rule: "EmisNumber " followed by something other
        // than INTEGER. Finding nothing is therefore the good result, also for a table without
        // such a column.
        EXPECT_FALSE(ddl.contains(QRegularExpression("EmisNumber (?!INTEGER)"))) << table.toStdString();
        // Likewise a breach is a column whose name ends in one of these words and whose TEXT is
        // not followed directly by COLLATE NOCASE.
        EXPECT_FALSE(ddl.contains(QRegularExpression("(Name|name|Country|IDnumber|code) TEXT(?! COLLATE NOCASE)")))
            << table.toStdString();
    }
    // The same rule seen at work: the name in capitals finds its one row however the label is
    // stored.
    EXPECT_EQ(count("select count(*) from lst_Province where province = 'GAUTENG'"), 1);
}

TEST_F(Template, IndexesTheSiteKeysAndTheStaffKey)
{
    for (const QString& table : Tables) {
        const auto cols = rows(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QStringList names;
        for (const auto& c : cols)
            names << c.value("name").toString().toLower();
        // The underscore is a wildcard in LIKE and is escaped to stand for itself. Indexes with
        // another prefix, such as idx_GeneralInformation_SurveyYear, are not counted.
        const int indexes = count(
            "select count(*) from sqlite_master where type = 'index' and tbl_name = ? and name like 'ix\\_%' escape '\\'",
            {table});
        // One index for each key column the table has: 0, 1 or 2. A table with both a campus
        // number and an ID number needs two.
        const int wanted = int(names.contains("campusemisnumber")) + int(names.contains("idnumber"));
        EXPECT_EQ(indexes, wanted) << table.toStdString();
    }
}

// The site list of a collection of thousands of sites reads only the
// narrow index, never the wide rows of the table.
TEST_F(Template, SiteListIsAnsweredByItsIndexAlone)
{
    const auto plan = rows("EXPLAIN QUERY PLAN Select collegename, collegeemisnumber, CampusEMISnumber,CampusName,"
                           "sitetype from tbl_Generalinformation where surveyyear = ?",
                           {QStringLiteral("2013")});
    // A single step means that there is no separate sort or second look-up.
    ASSERT_EQ(plan.size(), 1u);
    // COVERING says that the five selected columns are all in the index. Selecting one more column
    // that is not in it would bring back the reads of the table and change this text. The wording
    // is SQLite's own, so a different library release may phrase the same plan differently.
    EXPECT_EQ(plan[0].value("detail").toString(),
              "SEARCH TABLE tbl_Generalinformation USING COVERING INDEX idx_GeneralInformation_SurveyYear "
              "(SurveyYear=?)");
}

TEST_F(Template, HoldsTheProvincesAndNationalities)
{
    const auto provinces = rows("select ProvinceCD, province from lst_Province order by ProvinceCD");
    // The sizes must agree before the loop indexes both lists by the same number.
    ASSERT_EQ(provinces.size(), std::size(core::codes::ProvinceCode));
    for (std::size_t i = 0; i < provinces.size(); ++i) {
        // Rows come sorted by code, so the list in the code must be in rising order as well.
        EXPECT_EQ(provinces[i].value("ProvinceCD").toInt(), core::codes::ProvinceCode[i].code);
        EXPECT_EQ(provinces[i].value("province").toString(), core::codes::ProvinceCode[i].label);
    }
    const auto nations = rows("select ID, Country from lst_Nationality order by ID");
    ASSERT_EQ(nations.size(), core::codes::NationalityCount);
    for (std::size_t i = 0; i < nations.size(); ++i) {
        // The IDs run from 1 without a gap in the order of the label list, so the entry at index
        // 60 has ID 61. A label put in the middle would shift the IDs after it.
        EXPECT_EQ(nations[i].value("ID").toInt(), int(i) + 1);
        EXPECT_EQ(nations[i].value("Country").toString(), core::codes::NationalityLabels[i]);
    }
    EXPECT_EQ(nations.front().value("Country").toString(), "AFG : AFGHANISTAN");
    EXPECT_EQ(nations[60].value("Country").toString(), "GBR : UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND");
    EXPECT_EQ(nations[120].value("Country").toString(), "NLD : NETHERLANDS");
    EXPECT_EQ(nations.back().value("Country").toString(), "ZZZ : NO INFORMATION");
    // Each label finds itself alone with the pages' LIKE look-up.
    for (const char* label : core::codes::NationalityLabels)
        EXPECT_EQ(count("select count(*) from lst_Nationality where Country LIKE '%' || ? || '%'", {label}), 1) << label;
}

TEST_F(Template, HoldsARegisterOfCollegesWithTheirSites)
{
    const auto sites = rows("select * from lst_college order by CollegeEmisNumber, SiteType, CampusEmisNumber");
    // Groups the sites by college, so the rules for a single college can be checked in the second
    // loop while this one checks the numbers across all of them.
    QMap<qlonglong, QList<QVariantMap>> byCollege;
    QSet<qlonglong> campusNumbers;
    QSet<int> provinces;
    for (const auto& s : sites) {
        byCollege[s.value("CollegeEmisNumber").toLongLong()] << s;
        const qlonglong campus = s.value("CampusEmisNumber").toLongLong();
        // The set spans all colleges: a campus number may not return under another college either.
        EXPECT_FALSE(campusNumbers.contains(campus)) << "campus EMIS number " << campus << " twice";
        campusNumbers.insert(campus);
        provinces << s.value("ProvinceCD").toInt();
        for (const char* emis : {"CollegeEmisNumber", "CampusEmisNumber"})
            EXPECT_EQ(s.value(emis).toString().size(), 9) << emis;
    }
    // A range and not an exact number, so the register can gain or lose a few colleges without a
    // change here.
    EXPECT_GE(byCollege.size(), 45);
    EXPECT_LE(byCollege.size(), 55);
    // Compared as sets: each of the nine provinces has a site, and no other code occurs.
    EXPECT_EQ(provinces, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (const auto& college : byCollege) {
        int offices = 0, campuses = 0;
        for (const auto& s : college) {
            // A comparison adds 1 when it holds, so the two sums count the sites of each type.
            offices += s.value("SiteType").toInt() == core::codes::CentralOffice;
            campuses += s.value("SiteType").toInt() == core::codes::Campus;
            // Name and province are repeated on each row of a college, so they are held against
            // its first row to catch rows that disagree.
            EXPECT_EQ(s.value("CollegeName"), college.front().value("CollegeName"));
            EXPECT_EQ(s.value("ProvinceCD"), college.front().value("ProvinceCD"));
        }
        // Exactly one central office, besides two to eight campuses.
        EXPECT_EQ(offices, 1);
        EXPECT_GE(campuses, 2);
        EXPECT_LE(campuses, 8);
    }
}

TEST_F(Template, HasOneGeneralInformationRowPerSiteOutsideThe2013Survey)
{
    EXPECT_EQ(count("select count(*) from tbl_GeneralInformation"), count("select count(*) from lst_college"));
    // The join keeps a site just when all six columns agree in both tables. Its count equals that
    // of the register, so with equal row counts no site is missing or differs; a null in one of
    // these columns would drop the row and show up here.
    EXPECT_EQ(count("select count(*) from lst_college c inner join tbl_GeneralInformation g"
                    " on g.CollegeEmisNumber = c.CollegeEmisNumber and g.CampusEmisNumber = c.CampusEmisNumber"
                    " and g.CollegeName = c.CollegeName and g.CampusName = c.CampusName"
                    " and g.SiteType = c.SiteType and g.ProvinceCD = c.ProvinceCD"),
              count("select count(*) from lst_college"));
    // A null year is asked for by itself, since a comparison with null is not true and such a row
    // would slip through the first condition.
    EXPECT_EQ(count("select count(*) from tbl_GeneralInformation where SurveyYear = '2013' or SurveyYear is null"), 0);
    EXPECT_EQ(count("select count(*) from tbl_GeneralInformation where Postal_box is not null or Manager is not null"
                    " or MISManager is not null or GISLatitude is not null"),
              0);
}

TEST_F(Template, HoldsQualificationsAndSubjects)
{
    const auto quals = rows("select * from lst_OccupationalQualification");
    EXPECT_GE(quals.size(), 24u);
    QSet<int> ids;
    for (const auto& q : quals) {
        EXPECT_TRUE(QStringList({"Level 2", "Level 3", "Level 4"}).contains(q.value("NQFLevel").toString()));
        EXPECT_GE(q.value("NQFField").toInt(), 1);
        EXPECT_LE(q.value("NQFField").toInt(), 12);
        EXPECT_FALSE(q.value("QualificationTitle").toString().isEmpty());
        ids << q.value("NQFID").toInt();
    }
    // A set drops duplicates, so equal sizes mean that no NQFID occurs twice. The subject codes
    // and ids below are checked in the same way.
    EXPECT_EQ(ids.size(), qsizetype(quals.size()));

    const auto subjects = rows("select * from lst_Subject");
    EXPECT_GE(subjects.size(), 80u);
    QSet<QString> codes;
    QSet<int> subjectIds;
    QSet<QString> programmes;
    for (const auto& s : subjects) {
        const QString code = s.value("subjectcode").toString();
        // Anchored at both ends: the code is stored as text but must consist of digits alone, with
        // at least one.
        EXPECT_TRUE(QRegularExpression("^[0-9]+$").match(code).hasMatch()) << code.toStdString();
        codes << code;
        subjectIds << s.value("subjectid").toInt();
        programmes << s.value("programme").toString();
    }
    EXPECT_EQ(codes.size(), qsizetype(subjects.size()));
    EXPECT_EQ(subjectIds.size(), qsizetype(subjects.size()));
    EXPECT_EQ(programmes, (QSet<QString>{"Report 191", "NC(V)", "NSC", "Report 550"}));

    // A new subject gets its id from the database.
    testsupport::ToolFolder folder;
    // The insert goes into a fresh survey, so the template keeps the subjects counted above.
    const QString survey = folder.newSurvey();
    testsupport::execute(survey, "insert into lst_Subject (subjectcode, description, programme) values (?, ?, ?)",
                         {"99990001", "Welding Theory N1", "Report 191"});
    const auto added = testsupport::query(survey, "select subjectid from lst_Subject where subjectcode = ?", {"99990001"});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_GT(added.front().value("subjectid").toInt(), 0);
    // The insert names no subjectid. The one that comes back must be positive and differ from the
    // ids read from the template.
    EXPECT_FALSE(subjectIds.contains(added.front().value("subjectid").toInt()));
}

TEST_F(Template, EveryOtherTableIsEmpty)
{
    for (const QString& table : Tables) {
        // The look-up tables and the general information rows are filled by design, as the tests
        // above check; the others must start without data.
        if (table.startsWith("lst_") || table == "tbl_GeneralInformation")
            continue;
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1").arg(table)), 0) << table.toStdString();
    }
}

TEST_F(Template, ShowsNoneOfItsTextsInTheClear)
{
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Read through the password first, so the search below has a text that is known to be in the
    // file.
    const QString firstCollege = rows("select CollegeName from lst_college").front().value("CollegeName").toString();
    // The first text is the header of an unencrypted SQLite file, the next ones come from its
    // schema, and the rest are stored values and the password itself. Finding a single one would
    // mean that part of the file is readable without the key.
    for (const QString& text : {QString("SQLite format 3"), QString("CREATE TABLE"), QString("tbl_GeneralInformation"),
                                QString("AFGHANISTAN"), QString("KwaZulu"), QString("Report 191"), firstCollege,
                                password()})
        EXPECT_EQ(bytes.indexOf(text.toUtf8()), -1) << text.toStdString();
}

// Runs statements in Debian's sqlcipher tool on a file keyed with pass;
// empty when the tool is not installed.
QString sqlcipherCli(const QString& path, const QString& pass, const QString& sql)
{
    // Looked up on the PATH. The empty text returned without it cannot be told from a run that
    // printed nothing, so callers check for the tool first.
    const QString cli = QStandardPaths::findExecutable("sqlcipher");
    if (cli.isEmpty())
        return {};
    QProcess p;
    p.start(cli, {path});
    EXPECT_TRUE(p.waitForStarted());
    // The key has to come before any statement that reads the file. Quotes in the password are
    // doubled, as it stands inside an SQL text.
    p.write(QStringLiteral("PRAGMA key = '%1';\n%2\n").arg(QString(pass).replace("'", "''"), sql).toUtf8());
    // End of input makes the tool finish; otherwise it would wait for more statements until the 30
    // seconds are up.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    // Errors are joined to the output, so a failing check prints what the tool complained about.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

TEST_F(Template, OpensInTheSqlcipherCommandLineTool)
{
    // Has to come before the helper is used: without the tool its output is empty, and the checks
    // with the right password would fail for the wrong reason.
    ORV_REQUIRE_TOOL("sqlcipher");
    // ID 184 is the last nationality, so finding its label shows that the table can be read to its
    // end.
    const QString query = "select count(*) from sqlite_master where type = 'table';\n"
                          "select Country from lst_Nationality where ID = 184;";
    const QString good = sqlcipherCli(file(), password(), query);
    EXPECT_TRUE(good.contains("34\n")) << good.toStdString();
    EXPECT_TRUE(good.contains("ZZZ : NO INFORMATION")) << good.toStdString();
    const QString bad = sqlcipherCli(file(), "wrong-pass", query);
    // Run after the same query has succeeded, so the absent label comes from the password and not
    // from the query.
    EXPECT_FALSE(bad.contains("ZZZ")) << bad.toStdString();

    // A survey written through the provider's derived key still opens there.
    testsupport::ToolFolder folder;
    const QString survey = folder.newSurvey();
    // Stored through the program's own database layer, so the tool's read below tests the written
    // pages as well as those of the template.
    testsupport::execute(survey, "insert into tbl_Hostels (CollegeEmisNumber, CampusEmisNumber, SurveyYear, hostelname)"
                                 " values (?, ?, ?, ?)",
                         {710100000.0, 710100001.0, 2013, "Khaya Hostel"});
    const QString written = sqlcipherCli(survey, password(), "select hostelname from tbl_Hostels;");
    EXPECT_TRUE(written.contains("Khaya Hostel")) << written.toStdString();
    // And what the tool writes there, the provider reads.
    sqlcipherCli(survey, password(), "update tbl_Hostels set hostelname = 'Ubuntu Hostel';");
    // The helper waits for the tool to end, so its change is complete and its lock released before
    // the provider opens the file.
    const auto back = testsupport::query(survey, "select hostelname from tbl_Hostels");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back.front().value("hostelname").toString(), "Ubuntu Hostel");
}

} // namespace
