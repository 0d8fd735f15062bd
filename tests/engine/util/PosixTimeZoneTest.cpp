/*
 * Checks the UTC offsets that PosixTimeZone derives from POSIX TZ rule strings. Most rows come in
 * pairs, the last millisecond before a switch and the switch itself, so an error of one hour or
 * one day in finding the switch fails at least one row. The tables cover both hemispheres, offsets
 * with minutes, the three ways of naming a day, and zones without daylight time. Strings that
 * break the grammar must give UTC and a log entry.
 */
#include "engine/util/PosixTimeZone.h"

#include "engine/core/Log.h"
#include "engine/util/DateTime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// POSIX offsets count westwards, so CET-1 is one hour ahead of UTC. M3.5.0 is the last Sunday of
// March; a switch without a time happens at 02:00.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kSydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";

int64_t Utc(int year, int month, int day, int hour, int minute = 0, int second = 0, int ms = 0) {
  return engine::ToCivilMillis(engine::DateTime::Of(year, month, day, hour, minute, second, ms));
}

// One expectation: at the instant utc, in milliseconds, the rule gives this offset in seconds,
// positive east of UTC.
struct Case {
  const char* rule;
  int64_t utc;
  int offset;
};

void ExpectOffsets(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    engine::PosixTimeZone zone(c.rule);
    EXPECT_EQ(zone.OffsetSecondsAt(c.utc), c.offset)
        << c.rule << " at " << engine::ToTicks(engine::FromCivilMillis(c.utc)) << " ticks";
  }
}

}  // namespace

// A switch time is read on the clock in force just before it. Berlin's March switch at 02:00
// standard time and its October switch at 03:00 summer time therefore both fall at 01:00 UTC. A
// time of -1 at two hours behind UTC is 23:00 the evening before, again 01:00 UTC.
TEST(PosixTimeZone, EuropeanSwitchDays2026) {
  ExpectOffsets({
      {kBerlin, Utc(2026, 1, 15, 12), 3600},
      {kBerlin, Utc(2026, 3, 29, 0, 59, 59, 999), 3600},
      {kBerlin, Utc(2026, 3, 29, 1), 7200},
      {kBerlin, Utc(2026, 7, 1, 12), 7200},
      {kBerlin, Utc(2026, 10, 25, 0, 59, 59, 999), 7200},
      {kBerlin, Utc(2026, 10, 25, 1), 3600},
      {kBerlin, Utc(2026, 12, 31, 23, 30), 3600},
      // Switch hour given in the zone's own standard time.
      {"GMT0BST,M3.5.0/1,M10.5.0", Utc(2026, 3, 29, 0, 59, 59, 999), 0},
      {"GMT0BST,M3.5.0/1,M10.5.0", Utc(2026, 3, 29, 1), 3600},
      {"GMT0BST,M3.5.0/1,M10.5.0", Utc(2026, 10, 25, 0, 59, 59, 999), 3600},
      {"GMT0BST,M3.5.0/1,M10.5.0", Utc(2026, 10, 25, 1), 0},
      // Negative switch times reach back into the previous day.
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2026, 3, 29, 0, 59, 59, 999), -7200},
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2026, 3, 29, 1), -3600},
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2026, 10, 25, 0, 59, 59, 999), -3600},
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", Utc(2026, 10, 25, 1), -7200},
  });
}

// The second Sunday of March 2026 is the 8th: 02:00 plus five hours is 07:00 UTC. In November
// summer time is still in force, so 02:00 plus four hours is 06:00 UTC. With 3:30 the same sums
// give 05:30 and 04:30.
TEST(PosixTimeZone, NorthAmericanRulesWithMinutes) {
  ExpectOffsets({
      {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 3, 8, 6, 59, 59, 999), -18000},
      {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 3, 8, 7), -14400},
      {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 11, 1, 5, 59, 59, 999), -14400},
      {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 11, 1, 6), -18000},
      {"EST5EDT", Utc(2026, 3, 8, 7), -14400},  // no dates: the US rules
      {"NST3:30NDT,M3.2.0,M11.1.0", Utc(2026, 3, 8, 5, 29, 59, 999), -12600},
      {"NST3:30NDT,M3.2.0,M11.1.0", Utc(2026, 3, 8, 5, 30), -9000},
      {"NST3:30NDT,M3.2.0,M11.1.0", Utc(2026, 11, 1, 4, 29, 59, 999), -9000},
      {"NST3:30NDT,M3.2.0,M11.1.0", Utc(2026, 11, 1, 4, 30), -12600},
  });
}

// Summer begins later in the year than it ends, so it covers both January and December. Sydney
// leaves it on 5 April at 03:00, eleven hours ahead, which is 16:00 UTC on the 4th.
TEST(PosixTimeZone, SouthernHemisphereSpansTheNewYear) {
  constexpr const char* kSantiago = "<-04>4<-03>,M9.1.6/24,M4.1.6/24";
  ExpectOffsets({
      {kSydney, Utc(2026, 1, 15, 0), 39600},
      {kSydney, Utc(2026, 4, 4, 15, 59, 59, 999), 39600},
      {kSydney, Utc(2026, 4, 4, 16), 36000},
      {kSydney, Utc(2026, 7, 1, 0), 36000},
      {kSydney, Utc(2026, 10, 3, 15, 59, 59, 999), 36000},
      {kSydney, Utc(2026, 10, 3, 16), 39600},
      // Already 2027 on the local clock, still summer.
      {kSydney, Utc(2026, 12, 31, 14), 39600},
      {"NZST-12NZDT,M9.5.0,M4.1.0/3", Utc(2026, 4, 4, 13, 59, 59, 999), 46800},
      {"NZST-12NZDT,M9.5.0,M4.1.0/3", Utc(2026, 4, 4, 14), 43200},
      {"NZST-12NZDT,M9.5.0,M4.1.0/3", Utc(2026, 9, 26, 13, 59, 59, 999), 43200},
      {"NZST-12NZDT,M9.5.0,M4.1.0/3", Utc(2026, 9, 26, 14), 46800},
      // Switches at 24:00, that is midnight after the named Saturday.
      {kSantiago, Utc(2026, 4, 5, 2, 59, 59, 999), -10800},
      {kSantiago, Utc(2026, 4, 5, 3), -14400},
      {kSantiago, Utc(2026, 9, 6, 3, 59, 59, 999), -14400},
      {kSantiago, Utc(2026, 9, 6, 4), -10800},
  });
}

// Standard time is UTC here and the switches into summer are at 00:00, so the rows show the chosen
// day directly. A summer name without an offset means one hour ahead of standard time.
TEST(PosixTimeZone, DayOfYearForms) {
  // Jn never counts 29 February, so J60 is 1 March in every year; n counts it, so 59 is 29 February
  // in a leap year and 1 March otherwise.
  ExpectOffsets({
      {"AAA0BBB,J60/0,J300/0", Utc(2024, 2, 29, 23, 59, 59, 999), 0},
      {"AAA0BBB,J60/0,J300/0", Utc(2024, 3, 1, 0), 3600},
      {"AAA0BBB,J60/0,J300/0", Utc(2026, 3, 1, 0), 3600},
      {"AAA0BBB,59/0,300/0", Utc(2024, 2, 28, 23, 59, 59, 999), 0},
      {"AAA0BBB,59/0,300/0", Utc(2024, 2, 29, 0), 3600},
      {"AAA0BBB,59/0,300/0", Utc(2026, 2, 28, 23, 59, 59, 999), 0},
      {"AAA0BBB,59/0,300/0", Utc(2026, 3, 1, 0), 3600},
  });
}

// Angle brackets let a name hold digits and signs; the offset after them still counts westwards,
// so -5:30 is 19,800 seconds ahead. BBB-3 sets summer time three hours ahead instead of the usual
// one hour over standard.
TEST(PosixTimeZone, FixedZonesAndExplicitDaylightOffset) {
  ExpectOffsets({
      {"UTC0", Utc(2026, 7, 1, 0), 0},
      {"JST-9", Utc(2026, 7, 1, 0), 32400},
      {"<+0530>-5:30", Utc(2026, 7, 1, 0), 19800},
      {"<-03>+3", Utc(2026, 7, 1, 0), -10800},
      {"AAA-1BBB-3,M3.5.0,M10.5.0/3", Utc(2026, 7, 1, 0), 10800},
      {"AAA-1BBB-3,M3.5.0,M10.5.0/3", Utc(2026, 1, 1, 0), 3600},
  });
}

TEST(PosixTimeZone, UnreadableRulesAreLoggedAndMeanUtc) {
  // The entries break different parts of the grammar: a missing offset, a two-letter name, hours
  // or minutes out of range, an unclosed bracket, a month, week, weekday or day number out of
  // range, a missing end date, a switch time above 167 hours, and a trailing space.
  const std::string rules[] = {
      "",
      "CET",
      "CE-1",
      "CET-25",
      "CET-1:60",
      "<CET-1",
      "CET-1CEST,M13.5.0,M10.5.0/3",
      "CET-1CEST,M3.0.0,M10.5.0/3",
      "CET-1CEST,M3.5.7,M10.5.0/3",
      "CET-1CEST,J0,J300",
      "CET-1CEST,366,300",
      "CET-1CEST,M3.5.0",
      "CET-1CEST,M3.5.0,M10.5.0/168",
      "CET-1CEST,M3.5.0,M10.5.0/3 ",
  };
  for (const std::string& rule : rules) {
    // A new capture for each rule, so a message from an earlier one cannot satisfy the check.
    engine::log::Capture capture;
    engine::PosixTimeZone zone(rule);
    // A rule with a readable start is still rejected as a whole: falling back to plain CET would
    // give 3600 here.
    EXPECT_EQ(zone.OffsetSecondsAt(Utc(2026, 7, 1, 0)), 0) << rule;
    EXPECT_TRUE(capture.Contains("Time zone rule cannot be read, using UTC:" + rule)) << rule;
  }
}

TEST(PosixTimeZone, ExtremeInstantsAreSafe) {
  engine::PosixTimeZone zone(kSydney);
  // These instants lie far beyond the calendar's years. The expected offset is the one for its
  // first and last days, 1 January and 31 December, both in Sydney's summer.
  EXPECT_EQ(zone.OffsetSecondsAt(INT64_MIN), 39600);
  EXPECT_EQ(zone.OffsetSecondsAt(INT64_MAX), 39600);
}
