/*
 * Tests how the time source turns intervals into words and bare milliseconds, how its function
 * number, name and kind are set together, where a mark is recorded, and what the report lines
 * print. Intervals are given either as two raw values or as marks written straight into the shared
 * TTimeVcl. The chosen function, set through SetTimeFuncInt, decides which group of marks is used.
 */
#include "ShellFixture.h"

namespace shelltest {
namespace {

// The performance counter ticks at 10 MHz: 10000 ticks are one millisecond.
constexpr int64_t kTicksPerMs = 10000;

// Adds nothing to ShellTest, whose SetUp and TearDown each call StartSession, which rebuilds
// *TimeVclP, so marks written here do not carry over between tests.
class TimeVclTest : public ShellTest {};

TEST_F(TimeVclTest, QpcIntervalInWords) {
  struct Case {
    int64_t ticks;
    const wchar_t* words;
  };
  // QPC cases: 31000 ticks are 3.1 ms, giving "3.1 msec". 9999600 ticks are 999.96 ms but read
  // "999.9", so the tenth is cut, not rounded. Half a millisecond, zero and negative spans all
  // read "1 micro second or less", and from 1000 ms on the reading is seconds with three decimals.
  const Case cases[] = {
      {0, L"1 micro second or less"},
      {kTicksPerMs / 2, L"1 micro second or less"},
      {-5 * kTicksPerMs, L"1 micro second or less"},
      {31000, L"3.1 msec"},
      {9999600, L"999.9 msec"},
      {1000 * kTicksPerMs, L"1.000 sec"},
      {1005 * kTicksPerMs, L"1.005 sec"},
      {1234 * kTicksPerMs, L"1.234 sec"},
  };
  // The start of 100 shows that only the difference between the two values counts.
  for (const Case& c : cases) EXPECT_EQ(DetTimeDiff_QPC(100, 100 + c.ticks), c.words) << c.ticks;
}

TEST_F(TimeVclTest, ChronoIntervalInWords) {
  struct Case {
    int64_t ticks;
    const wchar_t* words;
  };
  // Chrono cases: whole milliseconds below a second, where 1999 ms reads "1.9 sec" with the tenth
  // cut. A span under a millisecond reads "0 msec " with a trailing blank, and a negative span
  // keeps its sign.
  const Case cases[] = {
      {kTicksPerMs / 2, L"0 msec "},
      {500 * kTicksPerMs, L"500 msec"},
      {1000 * kTicksPerMs, L"1.0 sec"},
      {1999 * kTicksPerMs, L"1.9 sec"},
      {-2 * kTicksPerMs, L"-2 msec"},
  };
  for (const Case& c : cases) EXPECT_EQ(DetTimeDiff_Chrono(7, 7 + c.ticks), c.words) << c.ticks;
}

TEST_F(TimeVclTest, ClockIntervalInWords) {
  struct Case {
    int32_t start, end;
    const wchar_t* words;
  };
  // Clock values are already milliseconds: 0 to 61042 gives "61.042 sec".
  const Case cases[] = {
      {50, 50, L"0 msec"}, {0, 999, L"999 msec"}, {0, 1000, L"1.000 sec"}, {10, 5, L"-5 msec"}, {0, 61042, L"61.042 sec"},
  };
  for (const Case& c : cases) EXPECT_EQ(DetTimeDiff_Clock(c.start, c.end), c.words) << c.end;
}

TEST_F(TimeVclTest, BareMillisecondsKeepOneDecimalOnlyForQpc) {
  // 12345600 / 10000 = 1234.56 ms. QPC cuts it to "1234.5", while chrono and clock (1334 - 100)
  // give whole "1234".
  const int64_t ticks = 12345600;  // 1234.56 ms
  EXPECT_EQ(DetTimeDiff_MilliSecStrAW_QPC(0, ticks), "1234.5");
  EXPECT_EQ(DetTimeDiff_MilliSecStrAW_QPC(0, 31000), "3.1");
  EXPECT_EQ(DetTimeDiff_MilliSecStrA_Chrono(0, ticks), "1234");
  EXPECT_EQ(DetTimeDiff_MilliSecStrA_Clock(100, 1334), "1234");
}

TEST_F(TimeVclTest, TimeFunctionNumberAndNameMoveTogether) {
  struct Case {
    int32_t n;
    const char* name;
    const wchar_t* nameW;
    int32_t kind;
  };
  // Numbers 0 to 2 choose QPC, chrono and clock. The out-of-range 3 and -1 fall to chrono.
  const Case cases[] = {
      {0, "QPC", L"QPC", 0},
      {1, "std::chrono", L"std::chrono", 1},
      {2, "std::clock()", L"std::clock()", 2},
      {3, "std::chrono", L"std::chrono", 1},
      {-1, "std::chrono", L"std::chrono", 1},
  };
  for (const Case& c : cases) {
    // A different name is set first, so each case shows that the number alone rewrites both names
    // and the kind.
    SetTimeFuncStr("something else");
    SetTimeFuncInt(c.n);
    EXPECT_EQ(TimeVclP->TimeFuncName, c.name);
    EXPECT_EQ(TimeVclP->TimeFuncNameW, c.nameW);
    EXPECT_EQ(TimeVclP->TimeFuncKind, c.kind);
  }
  // A name sets the kind too. Lowercase "qpc" is kept as written but gives kind 1, while
  // "std::clock()" gives kind 2.
  SetTimeFuncStr("qpc");
  EXPECT_EQ(TimeVclP->TimeFuncName, "qpc");
  EXPECT_EQ(TimeVclP->TimeFuncNameW, L"qpc");
  EXPECT_EQ(TimeVclP->TimeFuncKind, 1);
  SetTimeFuncStrW(L"std::clock()");
  EXPECT_EQ(TimeVclP->TimeFuncName, "std::clock()");
  EXPECT_EQ(TimeVclP->TimeFuncKind, 2);
}

TEST_F(TimeVclTest, AMarkGoesIntoTheGroupOfTheChosenFunctionOnly) {
  struct Case {
    int32_t kind;
    void (*mark)();
    TimeMark which;
  };
  const Case cases[] = {{0, SetReadFileStartTime, kReadFileStart},
                        {1, SetAssembleEndTime, kAssembleEnd},
                        {2, SetRunEndTime, kRunEnd}};
  for (const Case& c : cases) {
    TTimeVcl& t = *TimeVclP;
    // -1 marks every slot of all three groups as untouched.
    for (int m = 0; m < 6; ++m) {
      t.QpcMarks[m] = -1;
      t.ChronoMarks[m] = -1;
      t.ClockMarks[m] = -1;
    }
    SetTimeFuncInt(c.kind);
    c.mark();
    EXPECT_EQ(t.QpcMarks[c.which] != -1, c.kind == 0);
    EXPECT_EQ(t.ChronoMarks[c.which] != -1, c.kind == 1);
    EXPECT_EQ(t.ClockMarks[c.which] != -1, c.kind == 2);
    for (int m = 0; m < 6; ++m) {
      if (m == c.which) continue;
      EXPECT_EQ(t.QpcMarks[m], -1);
      EXPECT_EQ(t.ChronoMarks[m], -1);
      EXPECT_EQ(t.ClockMarks[m], -1);
    }
  }
}

TEST_F(TimeVclTest, IntervalNamesPickTheirMarksAndAnUnknownNameSaysSo) {
  TTimeVcl& t = *TimeVclP;
  // Intervals pair marks 0-1, 1-2, 2-3 and 4-5. For QPC: 31000 gives 3.1, 174000 gives 17.4, 20000
  // gives 2.0, and 12340000 gives 1.234 sec, whose bare form "1234.0" keeps one decimal.
  const int64_t qpc[6] = {0, 31000, 205000, 225000, 1000000, 13340000};
  const int64_t chrono[6] = {0, 20000, 30000, 30000, 0, 12345678};
  const int32_t clock[6] = {0, 3, 20, 22, 100, 1334};
  for (int m = 0; m < 6; ++m) {
    t.QpcMarks[m] = qpc[m];
    t.ChronoMarks[m] = chrono[m];
    t.ClockMarks[m] = clock[m];
  }
  struct Case {
    int32_t kind;
    const char* interval;
    const wchar_t* words;
    const char* bare;
  };
  // Names that match no interval, including the lowercase "runtime" and an empty name, return a
  // fixed error text for each kind, the same in both forms.
  const Case cases[] = {
      {0, "ReadFileTime", L"3.1 msec", "3.1"},
      {0, "AssembleTime", L"17.4 msec", "17.4"},
      {0, "LinkTime", L"2.0 msec", "2.0"},
      {0, "RunTime", L"1.234 sec", "1234.0"},
      {1, "AssembleTime", L"1 msec", "1"},
      {1, "LinkTime", L"0 msec ", "0"},
      {2, "RunTime", L"1.234 sec", "1234"},
      {0, "runtime", L"Prg Error else: QP 961FCA19", "Prg Error else: QP 961FCA19"},
      {1, "", L"Prg Error of else: std::chrono D164F0B4", "Prg Error of else: std::chrono D164F0B4"},
      {2, "Link", L"Prg Error of else: std::clock A59FB6AA", "Prg Error of else: std::clock A59FB6AA"},
  };
  for (const Case& c : cases) {
    SetTimeFuncInt(c.kind);
    EXPECT_EQ(DetTimeDiff_GeneralW(c.interval), c.words) << c.kind << c.interval;
    EXPECT_EQ(DetTimeDiff_GeneralA(c.interval), WCsToMbStr(c.words));
    EXPECT_EQ(DetTimeDiff_MilliSecStrA_General(c.interval), c.bare) << c.kind << c.interval;
  }
}

TEST_F(TimeVclTest, ReportLinesWithTheirOwnBlanksAroundTheName) {
  TTimeVcl& t = *TimeVclP;
  const int64_t qpc[4] = {0, 31000, 205000, 225000};
  for (int m = 0; m < 4; ++m) t.QpcMarks[m] = qpc[m];
  SetTimeFuncInt(0);
  struct Case {
    void (*report)(const std::string&);
    const char* line;
  };
  // The expected lines differ in the blanks around "QPC", and the A read-assemble line prints no
  // function name. Each line is matched exactly.
  const Case cases[] = {
      {DspTimeReadAsmW, "(3.1, 17.4) msec =(ReadFile, Assemble)Time QPC  \n"},
      {DspTimeReadAsmLinkW, "(3.1, 17.4, 2.0) msec =(ReadFile, Assemble, Link)Time  QPC \n"},
      {DspTimeReadAsmA, "(3.1, 17.4) msec =(ReadFile, Assemble)Time \n"},
      {DspTimeReadAsmLinkA, "(3.1, 17.4, 2.0) msec =(ReadFile, Assemble, Link)Time QPC  \n"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so each report is compared alone.
    plat::ConCapture cap;
    c.report("FightNWW");
    EXPECT_EQ(cap.Text(), c.line);
  }
}

}  // namespace
}  // namespace shelltest
