#pragma once
// A database provider error: the provider's description and number.
#include "platform/Error.h"

namespace db {

class DbError : public platform::Error {
public:
    using platform::Error::Error;
};

// Numbers of the errors the provider raises itself (the database engine's
// own errors carry the engine's result codes, all below 1000).
namespace ErrorNumber {
inline constexpr long NotOpen = 1001;        // statement on a closed connection
inline constexpr long NoCurrentRow = 1002;   // field read at EOF
inline constexpr long UnknownField = 1003;   // field name not in the recordset
inline constexpr long Parameters = 1004;     // wrong number or kind of bound values
inline constexpr long Transaction = 1005;    // commit or rollback with none open
// The engine's own number for a file damaged inside.
inline constexpr long Damaged = 11;
} // namespace ErrorNumber

} // namespace db
