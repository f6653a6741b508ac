// Statements and recordsets: the statement forms the pages are written in
// ("DELETE * FROM", #dates#, Expr1000), field names, bound values and
// transactions.
#include "support/DbFixture.h"

#include <QDate>

using dbtest::DbTest;

namespace {

// Checks how statement text and values travel through the provider. Old-style SQL is first
// rewritten by Connection::translate, tested here on bare strings, and then run through Execute
// and Recordset against the fixture's table t. Further tests follow bound values into the file and
// back, the names under which result columns can be read, and nested transactions. The last group
// runs the same statement text repeatedly, to show that a kept statement carries over no values,
// locks, errors or outdated columns from an earlier run.
struct Translation {
    const char* from;
    const char* to;
};

// The tests are named only by index, such as Case0, because SQL text cannot be a test name;
// printing the source text shows which statement failed.
void PrintTo(const Translation& c, std::ostream* os) { *os << c.from; }

// Needs no database: translate is static and turns one string into another.
class Translate : public ::testing::TestWithParam<Translation> {};

TEST_P(Translate, RewritesTheOldFormsOutsideQuotesOnly)
{
    EXPECT_EQ(db::Connection::translate(GetParam().from).toStdString(), GetParam().to);
}

// The star form is matched in any case and with any or no white space around the star, and is
// written back as DELETE FROM; a delete without a star keeps its own spelling. Slashed dates are
// month first, so #5/17/1980# becomes '1980-05-17' and #1/2/2013# is the second of January. Quoted
// text and bracketed names are copied as they are, a doubled quote does not end the quoted text,
// and a lone # is no date.
INSTANTIATE_TEST_SUITE_P(
    Provider, Translate,
    ::testing::Values(
        Translation{"DELETE * FROM tbl_Hostels WHERE a = 1", "DELETE FROM tbl_Hostels WHERE a = 1"},
        Translation{"delete  *  from tbl_x", "DELETE FROM tbl_x"},
        Translation{"Delete*From tbl_x", "DELETE FROM tbl_x"},
        Translation{"Delete\n*\tfrom tbl_x", "DELETE FROM tbl_x"},
        Translation{"Delete from tbl_x", "Delete from tbl_x"},
        Translation{"update t set born = #5/17/1980# where id = 1",
                    "update t set born = '1980-05-17' where id = 1"},
        Translation{"select * from t where born between #1/2/2013# and #2013-12-31#",
                    "select * from t where born between '2013-01-02' and '2013-12-31'"},
        Translation{"select #12/31/2013 14:05:00#", "select '2013-12-31 14:05:00'"},
        Translation{"insert into t (name) values ('DELETE * FROM t #1/2/2013#')",
                    "insert into t (name) values ('DELETE * FROM t #1/2/2013#')"},
        Translation{"insert into t (name) values ('O''Brien # DELETE * FROM')",
                    "insert into t (name) values ('O''Brien # DELETE * FROM')"},
        Translation{"select [DELETE * FROM] from t", "select [DELETE * FROM] from t"},
        Translation{"select 1 # 2", "select 1 # 2"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(DbTest, TheOldFormsRunAgainstTheDatabase)
{
    conn.Execute("insert into t (id, born) values (1, #5/17/1980#)");
    conn.Execute("insert into t (id, born) values (2, #1/1/1990#)");
    // Dates are kept as year-month-day text, which sorts in date order: '1980-05-17' is less than
    // '1985-01-01', '1990-01-01' is not.
    EXPECT_EQ(all("select id from t where born < #1/1/1985#"), (std::vector<QVariantList>{{1}}));
    conn.Execute("DELETE * FROM t WHERE id = 1");
    EXPECT_EQ(all("select id from t"), (std::vector<QVariantList>{{2}}));
}

TEST_F(DbTest, UnaliasedExpressionsReadAsExprNumbers)
{
    // Two rows share the id 1, so the grouped query returns a single row with sum 12, count 2 and
    // maximum 7.
    conn.Execute("insert into t (id, q) values (1, 5), (1, 7)");
    db::Recordset rs;
    rs.Open("SELECT SUM(q), id, count(*), max(q) AS Top, 1 + 1, t.q FROM t group by id", conn);
    // Only expressions without an alias use up a number, from 1000 and left to right: SUM(q) takes
    // 1000, count(*) 1001 and 1 + 1 takes 1002. Plain columns and aliases in between are skipped,
    // and t.q is listed without its table.
    EXPECT_EQ(rs.fieldNames(), (QStringList{"Expr1000", "id", "Expr1001", "Top", "Expr1002", "q"}));
    EXPECT_EQ(rs.Field("Expr1000").toInt(), 12);
    EXPECT_EQ(rs.Field("expr1001").toInt(), 2);
    EXPECT_EQ(rs.Field("top").toInt(), 7);
}

TEST_F(DbTest, FieldsReadByNameInAnyCaseAndQualified)
{
    conn.Execute("create table u (id INTEGER, name TEXT)");
    conn.Execute("insert into t (id, name, q) values (1, 'left', 3)");
    conn.Execute("insert into u (id, name) values (1, 'right')");
    db::Recordset rs;
    rs.Open("select t.id, t.name, u.name, Sum(t.q) AS Total from t inner join u on t.id = u.id group by t.id", conn);
    struct Read {
        const char* name;
        QVariant value;
    };
    // Two result columns are called name. Unqualified, the first one wins, so "Name" reads "left";
    // a table prefix picks the other. A prefix that fits no column's table is dropped, so
    // "tbl_Other.Total" still finds the alias Total.
    for (const Read& r : {Read{"ID", 1}, Read{"Name", "left"}, Read{"t.NAME", "left"}, Read{"U.name", "right"},
                          Read{"total", 3}, Read{"TOTAL", 3}, Read{"tbl_Other.Total", 3}}) {
        ASSERT_TRUE(rs.hasField(r.name)) << r.name;
        EXPECT_EQ(rs.Field(r.name), r.value) << r.name;
    }
    EXPECT_EQ(errorOf([&] { rs.Field("nothing"); }).number(), db::ErrorNumber::UnknownField);
}

TEST_F(DbTest, ARecordsetReadsItsRowsAtOpen)
{
    db::Recordset rs;
    rs.Open("select id from t", conn);
    // An empty result is at its end straight after Open. Reading a field or moving on then raises
    // an error, although the column id does exist.
    EXPECT_TRUE(rs.AtEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { rs.Field("id"); }).number(), db::ErrorNumber::NoCurrentRow);
    EXPECT_THROW(rs.MoveNext(), db::DbError);

    conn.Execute("insert into t (id) values (3), (1), (2)");
    // Opening the same recordset again replaces the empty result and starts at the first row.
    rs.Open("select id from t order by id", conn);
    conn.Execute("delete from t");  // the rows were read already
    EXPECT_EQ(rs.RecordCount(), 3);
    QVariantList ids;
    for (; !rs.AtEOF(); rs.MoveNext())
        ids << rs.Field("id");
    EXPECT_EQ(ids, (QVariantList{1, 2, 3}));
    rs.Close();
    EXPECT_FALSE(rs.isOpen());
    // A closed recordset counts as being at its end, so a reading loop over it does not run.
    EXPECT_TRUE(rs.AtEOF());
}

TEST_F(DbTest, TextWithQuotesAndSqlFragmentsIsStoredAndReadBackUnchanged)
{
    // Each text is bound as a value and must never be treated as SQL. Several of them look like
    // the forms that translate rewrites, or like placeholders and quotes, and would come back
    // changed if values were pasted into the statement.
    const QStringList texts{"O'Brien",
                            "''",
                            "'; DROP TABLE t; --",
                            "x' OR '1'='1",
                            "Robert\"); DELETE * FROM t; --",
                            "100% _sure_",
                            "#1/2/2013#",
                            "?",
                            "[name]",
                            "Zoë Ndlovu-Müller",
                            "line one\r\nline two",
                            QString(300, 'Q'),
                            ""};
    int id = 0;
    for (const QString& text : texts)
        conn.Execute("insert into t (id, name) values (?, ?)", {++id, text});
    // Restarted so that the second loop counts in step with the first: the id of a text is its
    // position in the list, from 1.
    id = 0;
    for (const QString& text : texts) {
        const auto byId = all("select name from t where id = ?", {++id});
        ASSERT_EQ(byId.size(), 1u);
        EXPECT_EQ(byId[0][0].toString(), text);
        // Looking the row up by its text binds the value in a comparison too. Exactly one match is
        // expected, so "100% _sure_" must not act as a pattern.
        const auto byText = all("select id from t where name = ?", {text});
        ASSERT_EQ(byText.size(), 1u) << text.toStdString();
        EXPECT_EQ(byText[0][0].toInt(), id);
    }
    // The table still exists and holds one row per text, so none of the embedded fragments ran.
    EXPECT_EQ(all("select count(*) from t")[0][0].toInt(), texts.size());
}

TEST_F(DbTest, ValuesBindAndReadBackByKind)
{
    conn.Execute("create table v (n INTEGER, r REAL, s TEXT, d TEXT)");
    struct Value {
        const char* column;
        QVariant in;
        QVariant out;
    };
    // The value read back depends on the column as well as on what was bound: the same whole
    // double returns as an integer from n and as plain digits from s. 9876543210 does not fit 32
    // bits and shows that integers pass through at 64. 2.375 has an exact binary form, so it can
    // be compared for equality. A bound date takes the same text form as a rewritten #date#, which
    // lets the two be compared in SQL.
    const std::vector<Value> values{
        {"n", QVariant(), QVariant()},
        {"n", 42, 42},
        {"n", 123456789.0, 123456789},  // an EMIS number held as a double
        {"n", qlonglong(9876543210), qlonglong(9876543210)},
        {"r", 2.375, 2.375},
        {"s", 123456789.0, "123456789"},  // never "123456789.0" in a text column
        {"s", 2013, "2013"},
        {"d", QDate(1980, 5, 17), "1980-05-17"},
    };
    for (const Value& v : values) {
        conn.Execute("delete from v");
        // A placeholder can stand for a value but not for a column name, so the name is put into
        // the text and only the value is bound.
        conn.Execute(QStringLiteral("insert into v (%1) values (?)").arg(v.column), {v.in});
        const auto rows = all(QStringLiteral("select %1 from v").arg(v.column));
        ASSERT_EQ(rows.size(), 1u);
        // Checked apart from the value, because comparing the values need not tell a null text
        // from an empty one.
        EXPECT_EQ(rows[0][0].isNull(), v.out.isNull()) << v.column;
        EXPECT_EQ(rows[0][0], v.out) << v.column << " " << v.in.toString().toStdString();
    }
}

TEST_F(DbTest, TextComparesWithoutRegardToCase)
{
    conn.Execute("insert into t (id, name) values (1, 'Civil Engineering')");
    // SQLite's = tells upper from lower case by default, so this match needs a case-ignoring
    // collation. LIKE in the next check ignores case for ASCII letters anyway.
    EXPECT_EQ(all("select id from t where name = ?", {"CIVIL ENGINEERING"}).size(), 1u);
    EXPECT_EQ(all("select id from t where name like ?", {"%engin%"}).size(), 1u);
}

TEST_F(DbTest, WrongNumberOfValuesRaisesAndRunsNothing)
{
    // SQLite would run this with the missing value as NULL, so the count has to be checked before
    // the statement is run.
    EXPECT_EQ(errorOf([&] { conn.Execute("insert into t (id, name) values (?, ?)", {1}); }).number(),
              db::ErrorNumber::Parameters);
    EXPECT_EQ(errorOf([&] { conn.Execute("insert into t (id) values (?)", {1, 2}); }).number(),
              db::ErrorNumber::Parameters);
    EXPECT_EQ(all("select count(*) from t")[0][0].toInt(), 0);
}

TEST_F(DbTest, ATransactionCommitsOrRollsBackAsAWhole)
{
    {
        db::Transaction tx(conn);
        conn.Execute("insert into t (id) values (1)");
        tx.Commit();
    }
    // The insert of 2 succeeds, then the missing table raises and the exception leaves the block
    // before Commit. Destroying tx undoes the whole transaction, so only row 1 remains.
    EXPECT_THROW(
        {
            db::Transaction tx(conn);
            conn.Execute("insert into t (id) values (2)");
            conn.Execute("insert into nowhere values (3)");
            tx.Commit();
        },
        db::DbError);
    EXPECT_FALSE(conn.inTransaction());
    EXPECT_EQ(all("select id from t"), (std::vector<QVariantList>{{1}}));

    // An inner scope that fails undoes only its own work.
    {
        db::Transaction outer(conn);
        conn.Execute("insert into t (id) values (4)");
        try {
            // SQLite does not accept a BEGIN inside a transaction, so the inner scope cannot be a
            // second one and must mark its own start within the outer. Row 5 is undone when inner
            // is destroyed, while row 4 waits for the outer Commit.
            db::Transaction inner(conn);
            conn.Execute("insert into t (id) values (5)");
            // Not a database error on purpose: leaving the scope is what rolls back, whatever the
            // exception.
            throw std::runtime_error("inner step failed");
        } catch (const std::runtime_error&) {
        }
        outer.Commit();
    }
    EXPECT_EQ(all("select id from t order by id"), (std::vector<QVariantList>{{1}, {4}}));
    // No transaction is open any more, and a commit without one is an error, not a silent success.
    EXPECT_THROW(conn.CommitTrans(), db::DbError);
}

// Statements are kept for the next run of the same text: each run binds its
// own values, holds no lock once done, and sees the schema as it is.
TEST_F(DbTest, AKeptStatementTakesTheValuesOfEachRun)
{
    const QString insert = QStringLiteral("insert into t (id, name, q) values (?, ?, ?)");
    // Every third row binds a null name after two rows with text. Row 9 would show "n8" if a value
    // stayed bound from the run before.
    for (int i = 0; i < 50; ++i)
        conn.Execute(insert, {i, i % 3 ? QVariant(QStringLiteral("n%1").arg(i)) : QVariant(), i * 2});
    const QString pick = QStringLiteral("select name, q from t where id = ?");
    EXPECT_EQ(all(pick, {7}), (std::vector<QVariantList>{{"n7", 14}}));
    EXPECT_EQ(all(pick, {9}), (std::vector<QVariantList>{{QVariant(), 18}}));
    EXPECT_TRUE(all(pick, {99}).empty());
    // The q values are twice 0 to 49, so the sum is 2 * 1225 = 2450.
    EXPECT_EQ(all("select count(*), sum(q) from t")[0], (QVariantList{50, 2450}));
}

TEST_F(DbTest, AKeptQueryLeavesTheFileFreeForAnotherWriter)
{
    conn.Execute("insert into t (id) values (1)");
    EXPECT_EQ(all("select id from t").size(), 1u);
    // A short wait makes a leftover lock fail the test quickly. The setting is static, so the
    // default is put back as soon as the other connection has opened.
    db::Connection::setBusyTimeout(50);
    db::Connection other;
    other.Open(path, dbtest::Password);
    db::Connection::setBusyTimeout(db::Connection::DefaultBusyTimeout);
    // With a rollback journal a commit needs the file to itself. If the kept select were not reset
    // after its last row, its read lock would make this commit fail.
    EXPECT_NO_THROW({
        db::Transaction t(other);
        other.Execute("insert into t (id) values (2)");
        t.Commit();
    });
    EXPECT_EQ(all("select id from t order by id"), (std::vector<QVariantList>{{1}, {2}}));
}

TEST_F(DbTest, AKeptStatementRunsAgainAfterAFailedRun)
{
    conn.Execute("create table u (id integer not null)");
    const QString insert = QStringLiteral("insert into u (id) values (?)");
    conn.Execute(insert, {1});
    // The null breaks the NOT NULL rule while the statement is running. The kept statement must be
    // reset after that error, or the next run of the same text could not bind its value.
    EXPECT_THROW(conn.Execute(insert, {QVariant()}), db::DbError);
    conn.Execute(insert, {2});
    EXPECT_EQ(all("select id from u order by id"), (std::vector<QVariantList>{{1}, {2}}));
}

TEST_F(DbTest, KeptStatementsFollowTheSchemaAndOutnumberedTextsStillRun)
{
    conn.Execute("insert into t (id) values (1)");
    const QString everything = QStringLiteral("select * from t");
    db::Recordset rs;
    rs.Open(everything, conn);
    EXPECT_FALSE(rs.hasField("extra"));
    conn.Execute("alter table t add column extra integer");
    // The star was resolved to a list of columns when the text was first prepared, so the kept
    // statement must be prepared again and its field names read afresh.
    rs.Open(everything, conn);
    EXPECT_TRUE(rs.hasField("extra"));
    // Far more texts than are kept: each still runs as written.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(all(QStringLiteral("select id + %1 from t").arg(i))[0][0].toInt(), 1 + i);
    // The first text is run once more after 300 others, when it may no longer be among the kept
    // ones.
    EXPECT_EQ(all(everything).size(), 1u);
}

} // namespace
