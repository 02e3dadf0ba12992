// The one COMET II machine: memory, registers, flags, a stack kept apart from
// memory, the execution count of every address and the address-to-line map that
// the dump files read. Built once before main, reset before every link.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/Memory.h"

// The machine addresses #0000-#FFFF; every address it forms is reduced to 16 bits,
// so these arrays need no spare cells.
inline constexpr int kMryCells = 0x10000;
inline constexpr int kStackTop = 0xFFFF;       // SP of an empty stack
inline constexpr int kStackDepth = 500;        // words a program may push
inline constexpr int kStackSlots = 510;        // slot k holds the word at #FFFF - k
inline constexpr int kMapLastAdr = 65035;      // highest address with a line in the map
inline constexpr int kCountScanEnd = 65035;    // counts at or above are not scanned
// The memory a program may use in NaW, NWW, WP, AP and NA: PR and reads past it, and
// stores at or past it, end the run. NH's is kNhMaxMemory (store/BasicData.h).
inline constexpr int kMaxMemory = 65000;

// What a step answers when the learner's program must stop: the run then ends
// normally, after the step's message.
inline constexpr int kStoreRefused = 999;  // st511NW, st511: a store beyond the memory
inline constexpr int kStackFull = 9999;    // PushStack: the stack overflowed
inline constexpr int kStackEmpty = 99;     // ret581: SP is past the bottom of the stack

struct Tcomet2 {
  // The line of each address, for the dump: an index into vecSrcW, -1 for none. Held
  // as the index plus one, so that zero storage maps no address.
  struct LineMap {
    int operator[](size_t adr) const { return held[adr] - 1; }
    void Set(size_t adr, int line) { held[adr] = line + 1; }
    std::array<int32_t, kMryCells> held;
  };

  // The machine's arrays, about 1 MB: a link and a run write them and the dumps read
  // them all over, so they lie in one huge page of their own, which costs less than the
  // two hundred 4 KB pages they would touch one trap at a time.
  struct Arrays {
    std::array<int32_t, kMryCells> Mry;
    // Counts are wide: a program that never ends passes 2^31 executions of an address
    // in well under a minute, and a count is never shown negative.
    std::array<int64_t, kMryCells> ExeKazu;
    LineMap AdrLineMap;
    std::array<int32_t, kStackSlots> StackArea;
  };
  // Zero storage for the program's machine to lay its arrays in: a whole 2 MB page lies
  // inside it wherever the storage begins.
  static constexpr size_t kArraysRoom = 2 * plat::kLargeBlock;

  // A machine as InitComet2 leaves it, its arrays its own.
  Tcomet2();
  // The one machine of the program, in static storage, which is zero before anything is
  // built: its arrays are left untouched, so starting costs none of their pages, and
  // zeros are what InitComet2 leaves in them; the first InitComet2 leaves them untouched
  // too, so a request pays only for the pages its link and run write. The arrays lie in
  // `room` (kArraysRoom bytes of zero storage), huge pages asked; without a room they
  // are the machine's own, zeroed.
  struct OnZeroedStorage {
    void* room = nullptr;
  };
  explicit Tcomet2(OnZeroedStorage zero);
  ~Tcomet2();
  Tcomet2(const Tcomet2&) = delete;
  Tcomet2& operator=(const Tcomet2&) = delete;

 private:
  Arrays* arrays_;
  bool ownsArrays_;

 public:
  int32_t CallDepth = 0;  // CALLs not yet returned; RET at depth 0 ends the program
  std::array<int32_t, kMryCells>& Mry;
  std::array<int64_t, kMryCells>& ExeKazu;
  int64_t MaxExeKazu = 0;
  int32_t MaxExeKazuDigits = 0;
  LineMap& AdrLineMap;
  int32_t maxAdr = 0;  // first address after the NH image
  std::array<int32_t, kStackSlots>& StackArea;
  int32_t GR[8] = {};
  int32_t PR = 0;
  int32_t EffAdr = 0;
  int32_t SP = kStackTop;
  int32_t Fovf = 0;
  int32_t Fsign = 0;
  int32_t Fzero = 0;
  // 0 Japanese, any other value English, read through msg::Col. The drivers copy the
  // line store's language, 0 or 1, before each link: never a negative value.
  int32_t LangFlag = 0;
  std::string Filename;  // the source file, for the learner's eyes only
  // True from the building on zero storage to the first InitComet2: nothing has
  // written the arrays yet, so they need no clearing.
  bool ArraysUntouched = false;

  // RET's pop: 0 when PR was popped, kStackEmpty (after a message) when SP is already
  // past the bottom of the stack.
  int ret581();
};

void InitComet2(Tcomet2& m);
// Pushes EffAdr: 0, or kStackFull after the stack-overflow message (SP stays lowered).
int PushStack(Tcomet2& m);
// The pop that RET and POP share: takes the top word and raises SP, or prints the
// message of ret581 and returns false when SP is past the bottom of the stack.
bool PopSlot(Tcomet2& m, int32_t& word);
// The stack-overflow message of PUSH and CALL (PR points at the address word).
void SayStackOverflow(const Tcomet2& m);
int64_t SetMaxExeKazu(Tcomet2& m);
int SetMaxExeKazuDigits();

// The run loops: 0 after a normal end or a fault that ended the run, 1 after an
// unrecognised operation code.
int Run3NW(Tcomet2& m);  // NaW, NWW/NwW, WP
int Run3NA(Tcomet2& m);  // AP, NA
int Run3(Tcomet2& m);    // NH

// The console note before a dump: its file name and, the first time it is said in
// Japanese, its sentence. `saidKazu` counts how often it has been said in Japanese;
// the caller keeps it for the whole run, past every request and every link's
// InitComet2.
int DspAssembledMryNote(const std::string& dumpName, int& saidKazu);
int DspResultantMryNote(const std::string& dumpName, int& saidKazu);
int DspRegMry70NW(Tcomet2& m, const std::string& dumpName);
int DspRegMry68NA(Tcomet2& m, const std::string& dumpName);
int DspRegMry68NH(Tcomet2& m, const std::string& dumpName);

extern Tcomet2* const Comet2P;
