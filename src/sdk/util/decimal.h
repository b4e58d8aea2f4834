// An amount of money, kept in whole millionths so that sums are exact.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace sdk {

class Decimal {
public:
    Decimal() = default;
    /// The nearest millionth, which is the very amount that was written: `Decimal(0.99)`.
    explicit Decimal(double amount);

    double ToDouble() const;
    /// With two places, a half rounding away from zero: "1.99".
    std::string ToPrice() const;

    Decimal& operator+=(Decimal other);
    auto operator<=>(const Decimal&) const = default;

private:
    std::int64_t _millionths = 0;
};

}  // namespace sdk
