#pragma once

#include "data/outcome.h"

#include <utility>

namespace korbal {

// A member of the office layer that hands back an object or a value besides how the call ended.
// Every member returns an Outcome, because any call may fail (the user may have closed the
// application meanwhile).
template <typename T> struct [[nodiscard]] OfficeResult {
    T value{};
    Outcome status;

    static OfficeResult Success(T value) { return {std::move(value), Outcome::Success()}; }
    static OfficeResult Failure(Outcome status) { return {T{}, std::move(status)}; }
};

} // namespace korbal
