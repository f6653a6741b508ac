/*
 * Turns a password and a file's salt into the raw database key, doing the slow derivation only
 * when the pair is not yet in a process-wide map. Entries stay until the process ends, and a mutex
 * guards the map for callers on several threads.
 */
#include "platform/db/KeyCache.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <map>
#include <mutex>

namespace db {
namespace {

// Entries are found by a digest of password and salt, so the cache holds
// no password.
QByteArray cacheKey(const QByteArray& password, const QByteArray& salt)
{
    QByteArray in;
    // The length prefix keeps pairs apart that join to the same bytes: "a" with "bc" gives
    // "1:abc", "ab" with "c" gives "2:abc".
    in.append(QByteArray::number(password.size())).append(':').append(password).append(salt);
    QByteArray digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(in.constData()), size_t(in.size()),
           reinterpret_cast<unsigned char*>(digest.data()));
    // Wipes the joined copy of the password before its memory is released; the compiler may not
    // drop this call as it could a plain memset.
    OPENSSL_cleanse(in.data(), size_t(in.size()));
    return digest;
}

} // namespace

QByteArray rawKey(const QByteArray& password, const QByteArray& salt)
{
    static std::mutex guard;
    static std::map<QByteArray, QByteArray> cache;
    const QByteArray id = cacheKey(password, salt);
    {
        std::lock_guard lock(guard);
        if (auto it = cache.find(id); it != cache.end())
            return it->second;
    }
    // Derived outside the lock, so a slow derivation does not hold up lookups of other keys.
    QByteArray key(KeySize, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                           KdfIterations, KeySize, reinterpret_cast<unsigned char*>(key.data()));
    std::lock_guard lock(guard);
    // Two threads that both missed derive the same key; emplace keeps the first and ignores the
    // second.
    cache.emplace(id, key);
    return key;
}

} // namespace db
