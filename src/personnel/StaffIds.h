#pragma once
// A staff member's ID or passport number across the staff tables: whether a
// changed ID would bring two people together, and the change itself.
#include "platform/db/Connection.h"

#include <QString>

namespace personnel::staffids {

// Whether changing `from` to `to` (for the survey year) would put two
// staff members' answers under one ID anywhere the change reaches. The
// change renames the year's rows of every staff table and every
// personal-data row of the ID at every site, so each place where `from`
// has rows must hold none of `to`:
// - a college where `from` has a personal-data row: one row per staff
//   member and college is what the personal-data page loads and saves;
// - a campus where `from` has a personal-data row (a removed one's too,
//   which also counts at its campus's college: Add New there reads it) or a
//   row of the year in a table the staff pages read by site;
// - anywhere, for the year's rows of the tables the pages read by ID and
//   year whatever site stored them (the checklists, the teaching fields).
// Rows of `to` of other years in the year tables take no part. An ID that
// differs from `from` only in case is the same ID.
bool wouldMerge(db::Connection& c, const QString& from, const QString& to, int year);

// Renames `from` to `to`: the year's rows of the six year tables, and every
// personal-data row of the ID (stamped with the year). Run it inside the
// caller's transaction, after wouldMerge.
void rename(db::Connection& c, const QString& from, const QString& to, int year);

} // namespace personnel::staffids
