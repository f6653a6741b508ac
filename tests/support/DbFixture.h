#pragma once
// A fresh encrypted database in a temporary folder, for the provider's tests.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dbtest {

inline const QString Password = QStringLiteral("Kx7-pQ2!zR");

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("survey.db");
        db::Connection maker;
        maker.Create(path, Password);
        maker.Execute("CREATE TABLE t (id INTEGER, name TEXT COLLATE NOCASE, q INTEGER, f REAL, born TEXT)");
        maker.Close();
        conn.Open(path, Password);
    }

    // Every row of a query as lists of values, for short comparisons.
    std::vector<QVariantList> all(const QString& sql, const db::Params& params = {})
    {
        db::Recordset rs;
        rs.Open(sql, conn, params);
        std::vector<QVariantList> out;
        for (; !rs.AtEOF(); rs.MoveNext()) {
            QVariantList row;
            for (const QString& n : rs.fieldNames())
                row << rs.Field(n);
            out.push_back(row);
        }
        return out;
    }

    // The error a statement raises; fails the test when it raises none.
    template <class F> db::DbError errorOf(F f)
    {
        try {
            f();
        } catch (const db::DbError& e) {
            return e;
        }
        ADD_FAILURE() << "no DbError raised";
        return db::DbError({}, 0);
    }

    QTemporaryDir dir;
    QString path;
    db::Connection conn;
};

} // namespace dbtest
