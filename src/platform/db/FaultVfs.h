#pragma once
// For tests only, and linked only into them: a file layer under the database
// engine that wraps the system's own and acts at a chosen file change of the
// survey database or its journal. A file change is a write, a sync, a
// truncation or the deletion of a file (the rollback journal is deleted to
// commit). It either ends the process at once, before the change is made,
// as a crash or a kill would, or fails the change with an I/O error, as a
// full disk or a read-only share would.
namespace db::faults {

enum class Action { EndProcess, FailWithIoError };

// The exit status of a process ended by the fault layer.
inline constexpr int EndedByFault = 86;

// Puts the fault layer under every connection opened from now on. Harmless
// when called again; it counts and acts only while armed.
void install();
// From now on, the n-th file change (from 1) acts; the count starts at 0.
void arm(int n, Action action);
// Counts the file changes from now on, and acts at none of them.
void count();
// The file changes since the last arm or count.
int changes();

} // namespace db::faults
