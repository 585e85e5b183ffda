#pragma once

#include <QString>
#include <utility>

namespace korbal {

// How one call to an office application ended; message is the text to show the user when it
// failed. Every member of the office layer returns one, because any call may fail (the user may
// have closed the application meanwhile) and the caller decides whether to go on.
struct [[nodiscard]] OfficeStatus {
    bool ok = true;
    QString message;

    static OfficeStatus Success() { return {}; }
    static OfficeStatus Failure(const QString& message) { return {false, message}; }
};

// A member that hands back an object or a value besides its status.
template <typename T> struct [[nodiscard]] OfficeResult {
    T value{};
    OfficeStatus status;

    static OfficeResult Success(T value) { return {std::move(value), OfficeStatus::Success()}; }
    static OfficeResult Failure(OfficeStatus status) { return {T{}, std::move(status)}; }
};

} // namespace korbal
