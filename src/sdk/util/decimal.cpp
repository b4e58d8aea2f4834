/*
 * Converts money between doubles, whole millionths and price text, clamping at a fixed limit so
 * that sums cannot overflow.
 */
#include "sdk/util/decimal.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace sdk {
namespace {

constexpr double kScale = 1e6;
constexpr std::int64_t kCent = 10'000;
/// Leaves room to add two amounts.
constexpr std::int64_t kLimit = 4'000'000'000'000'000'000;

}  // namespace

Decimal::Decimal(double amount) : _millionths(std::llround(std::clamp<double>(amount * kScale, -kLimit, kLimit))) {}

double Decimal::ToDouble() const {
    return static_cast<double>(_millionths) / kScale;
}

std::string Decimal::ToPrice() const {
    // Half a cent is added to the absolute value before dividing: 1,985,000 millionths become
    // 1,990,000 / 10,000 = 199 cents, "1.99", and -1,985,000 gives "-1.99".
    const std::int64_t cents = (std::abs(_millionths) + kCent / 2) / kCent;
    return fmt::format("{}{}.{:02}", _millionths < 0 ? "-" : "", cents / 100, cents % 100);
}

Decimal& Decimal::operator+=(Decimal other) {
    _millionths = std::clamp(_millionths + other._millionths, -kLimit, kLimit);
    return *this;
}

}  // namespace sdk
