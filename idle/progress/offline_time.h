#pragma once
// The saved last-save time of the idle games and the offline minutes taken
// from it. The time is the device's local time written in one fixed,
// locale-independent form, "YYYY-MM-DDTHH:MM:SS" (ISO 8601 without a zone),
// so a text written on one device reads back the same on any other.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace idle {

inline constexpr int kMinutesPerDay = 1440;
// Offline time counts at most five days.
inline constexpr int kMaxOfflineMinutes = 7200;

// "2026-01-01T09:05:00".
std::string FormatLocalTime(const engine::LocalTime& time);
// Seconds since 1970-01-01T00:00:00 of the same calendar (no zone applied).
std::int64_t LocalSeconds(const engine::LocalTime& time);
// The seconds of a text in the form above; nullopt for any other text or an
// impossible date or time.
std::optional<std::int64_t> ParseLocalTime(std::string_view text);
// Whole minutes from saved to now, truncated toward zero, at most
// kMaxOfflineMinutes (a saved time in the future gives a negative count).
int OfflineMinutesBetween(std::int64_t savedSeconds, std::int64_t nowSeconds);

}  // namespace idle
