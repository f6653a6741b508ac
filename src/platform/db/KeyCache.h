#pragma once
// The raw SQLCipher key of a password for one file's salt, derived once per
// process: key stretching costs tens of milliseconds and every page load
// opens a new connection.
#include <QByteArray>

namespace db {

inline constexpr int SaltSize = 16;     // the file's first bytes
inline constexpr int KeySize = 32;
inline constexpr int KdfIterations = 64000;  // SQLCipher 3's default

// PBKDF2-HMAC-SHA1 of password over salt, as SQLCipher 3 derives it; cached.
QByteArray rawKey(const QByteArray& password, const QByteArray& salt);

} // namespace db
