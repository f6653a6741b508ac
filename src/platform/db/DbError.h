#pragma once
// A database provider error: the provider's description and number.
#include "platform/Error.h"

namespace db {

class DbError : public platform::Error {
public:
    using platform::Error::Error;
};

} // namespace db
