#pragma once
// The error that every platform layer raises: a description and a number,
// as the window traps report them through the error report.
#include <QString>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    Error(QString description, long number)
        : std::runtime_error(description.toStdString()),
          description_(std::move(description)), number_(number) {}

    const QString& description() const { return description_; }
    long number() const { return number_; }

private:
    QString description_;
    long number_;
};

} // namespace platform
