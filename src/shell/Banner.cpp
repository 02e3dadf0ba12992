// The banner shown when a driver starts, and the summaries the drivers print
// after a request: errors to correct, or the warnings of a clean assembly.
#include "shell/Banner.h"

#include <ostream>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "shell/Game.h"
#include "shell/ModeFlags.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {
// The banner's title and subtitle: [SimpleTitleIndex]. The title goes on with the
// platform word and the mode.
const msg::Tx kTitleTx[2] = {TX("Plenkor/COMET2  Ver. 4.4.5  "), TX("Plenkor  Ver. 4.4.5  ")};
const msg::Tx kSubtitleTx[2] = {TX("Assembler, Linker, and Simulator"), TX("Assembler & Simulator")};
// The same sources build both deliverables; the banner tells the learner which one
// runs: [64-bit host].
const msg::Tx kPlatformTx[2] = {TX("Win32  "), TX("x64  ")};
const msg::Tx kModeHeadTx = TX("R_");
// The compiler's own version text, so the learner can say what built the program.
const msg::Tx kBuiltWithTx = TX("Built with g++ " __VERSION__);

// The English summary of errors: [one error, more]; %1 how many. The Japanese one is
// the count and the caller's text.
const msg::Tx kErrorsToCorrectTx[2] = {
    TX("There is 1 error to be corrected. \n\nCorrect the codes and assemble them again."),
    TX("There are %1 errors to be corrected. \n\nCorrect the codes and assemble them again."),
};
// The English count of warnings of a clean assembly: [one, more].
const msg::Tx kWarningsTx[2] = {TX(" warning: "), TX(" warnings: ")};
const msg::Tx kJaWarningsTx = TX(" 個の 警告 がある。 ");
// No line end: the dump note that follows continues the line. [language]
const msg::Tx kAssembledTx[2] = {TX("アセンブル成功 "), TX("Successfully Assembled! ")};
}  // namespace

int DspTitle() {
  std::ostream& out = plat::ConA();
  // After two mode changes the banner has been seen often enough.
  if (ModeFlagsP->DspTitleCallKazu++ >= 3) {
    out << '\n';
    return 0;
  }
  int& simple = BasicDataP->SimpleTitleIndex;
  if (simple < 0 || simple > 1) simple = 0;
  out << '\n'
      << kTitleTx[simple].a() << kPlatformTx[sizeof(void*) == 8 ? 1 : 0].a() << kModeHeadTx.a()
      << plat::NarrowName(EngineDataP->FightFunc) << "\n\n"
      << kSubtitleTx[simple].a() << '\n'
      << kBuiltWithTx.a() << '\n'
      << '\n'
      << std::flush;
  return 0;
}

int DspErrorKazu(TGame& g, const std::string& text, char mode) {
  plat::SetUserLocale();
  std::ostream& out = plat::ConA();
  const int n = g.ErrorKazu;
  if (n > 0 && mode == 'h') {
    out << "\n\n";
    if (g.IsEnglish()) {
      out << msg::Fill(kErrorsToCorrectTx[n == 1 ? 0 : 1].a(), {IntToStrA(n)}) << std::endl;
    } else {
      out << " " << IntToStrA(n) << text << std::endl;
    }
    return n;
  }
  if (n == 0 && mode == 'f') {
    const int w = g.WarningKazu;
    if (w > 0) out << IntToStrA(w) << kWarningsTx[w == 1 ? 0 : 1].a() << std::endl;
  }
  return 0;
}

int DspWarningKazu(TGame& g, const std::string& text) {
  plat::SetUserLocale();
  std::ostream& out = plat::ConA();
  if (g.ErrorKazu == 0) {
    out << text;
    if (g.WarningKazu > 0) out << IntToStrA(g.WarningKazu) << kJaWarningsTx.a() << '\n';
    if (g.NoteKazu > 0) out << '\n';
    if (g.MemoKazu > 0) out << '\n';
    out << std::flush;
  }
  return 0;
}

void DspAssembledOK(TGame& g) {
  // A stray language counts as Japanese for the application object, as SetLang takes it.
  g.SetLang(ModeFlagsP->LangInt);
  plat::ConA() << kAssembledTx[msg::Col(ModeFlagsP->LangInt)].a() << std::flush;
}
