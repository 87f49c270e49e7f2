/*
 * Covers two parts of starting up: the Italian texts of Qt's standard buttons and the handling of
 * the command line. Wrong options and --help are tested from outside, by spawning the built
 * program and comparing its exit status and both output streams, while accepted options are passed
 * directly to the check inside this process. Every spawned run writes to the same temporary folder
 * and deletes it at the end, so two runs must not overlap.
 */
#include "app/startup.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace {

TEST(Startup, TheStandardButtonsSpeakItalian) {
  QTranslator* traduzioni = app::caricaTraduzioni(*qApp);
  ASSERT_NE(traduzioni, nullptr) << "qtbase_it.qm missing: install qt6-translations-l10n";
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // The '&' that marks the shortcut letter is part of text(), so it is taken out before comparing.
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("S\u00EC"));
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "No");
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annulla");
  // qApp outlives this test, so the translator is taken off it before being deleted and later
  // tests do not see its texts.
  QCoreApplication::removeTranslator(traduzioni);
  delete traduzioni;
}

// The status also stays -1 when the program could not be spawned at all.
struct Esito {
  int stato = -1;  // the exit status; -1: ended otherwise (a signal)
  std::string out, err;
};

// Reads the file byte for byte. A file that cannot be opened gives an empty string, so only the
// exit status tells a run that never started from one that printed nothing.
std::string leggi(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program run with `args` and no display to open: one that made its
// application would end on a signal.
Esito esegui(const std::vector<std::string>& args) {
  const std::filesystem::path cartella = std::filesystem::temp_directory_path() / "cu2020-opzioni";
  std::filesystem::create_directories(cartella);
  const std::string out = (cartella / "out").string(), err = (cartella / "err").string();
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_addopen(&azioni, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&azioni, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // posix_spawn wants pointers to non-const char, hence the casts. The pointers borrow from
  // `args`, and the null at the end closes the list.
  std::vector<char*> argv{const_cast<char*>(CU2020_PROGRAM)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The child gets these variables and PATH, nothing else of the test's environment. DISPLAY is
  // therefore absent and xcb has no display to connect to; detect_leaks=0 keeps a leak report out
  // of the compared stderr and exit status.
  std::vector<std::string> ambiente{"QT_QPA_PLATFORM=xcb", "ASAN_OPTIONS=detect_leaks=0",
                                    "CU2020_ROOT=" + (cartella / "radice").string()};
  if (const char* path = std::getenv("PATH")) ambiente.push_back(std::string("PATH=") + path);
  std::vector<char*> envp;
  // Taken only after the last push_back to `ambiente`: growing the vector could move the strings
  // and leave these pointers dangling.
  for (std::string& v : ambiente) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  Esito e;
  if (posix_spawn(&pid, CU2020_PROGRAM, &azioni, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    // The output files are read only after the child has ended, when they are complete.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) e.stato = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&azioni);
  e.out = leggi(out);
  e.err = leggi(err);
  std::filesystem::remove_all(cartella);
  return e;
}

// --help prints the usage; an unknown option, an argument or an option
// without its folder prints what is wrong and the usage on stderr, and ends
// with 2 before any window.
TEST(Startup, HelpAndWrongOptionsEndBeforeAnyWindow) {
  // This text is the reference for every case below, so its beginning and its options are checked
  // first.
  const std::string uso = esegui({"--help"}).out;
  ASSERT_EQ(uso.rfind("Uso: cu2020 ", 0), 0u) << uso;
  for (const char* opzione : {"--root CARTELLA", "--program-dir CARTELLA", "--help"})
    EXPECT_NE(uso.find(opzione), std::string::npos) << opzione;
  // A folder counts as missing when nothing follows the option, when it is empty, or when another
  // option stands in its place: `--root --program-dir /tmp/p` complains about --root.
  const struct {
    std::vector<std::string> args;
    int stato;
    std::string errore;  // the first line on stderr
  } casi[] = {
      {{"--help"}, 0, ""},
      {{"--root", "/tmp/r", "--help"}, 0, ""},
      {{"--nessuna"}, 2, "cu2020: opzione sconosciuta: --nessuna"},
      {{"--root", "/tmp/r", "-platform", "offscreen"}, 2, "cu2020: opzione sconosciuta: -platform"},
      {{"archivio"}, 2, "cu2020: argomento sconosciuto: archivio"},
      {{"--root"}, 2, "cu2020: manca la cartella dopo --root"},
      {{"--root="}, 2, "cu2020: manca la cartella dopo --root"},
      {{"--root", ""}, 2, "cu2020: manca la cartella dopo --root"},
      {{"--root", "--program-dir", "/tmp/p"}, 2, "cu2020: manca la cartella dopo --root"},
      {{"--root", "/tmp/r", "--program-dir"}, 2, "cu2020: manca la cartella dopo --program-dir"},
  };
  for (const auto& c : casi) {
    std::string visto;
    for (const std::string& a : c.args) visto += " '" + a + "'";
    SCOPED_TRACE(visto);
    const Esito e = esegui(c.args);
    EXPECT_EQ(e.stato, c.stato) << e.err;
    if (c.stato == 0) {
      EXPECT_EQ(e.out, uso);
      EXPECT_EQ(e.err, "");
    } else {
      EXPECT_EQ(e.out, "");
      EXPECT_EQ(e.err, c.errore + "\n" + uso);
    }
  }
}

// Called in this process because the program, given these options, would go on to open its
// windows. No value returned means go on; both spellings, either order and a repeated option are
// accepted without output.
TEST(Startup, TheOptionsOfTheReadmeGoOn) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--root", "/tmp/r"},
                                             {"--root=/tmp/r", "--program-dir=/tmp/p"},
                                             {"--program-dir", "/tmp/p", "--root", "/tmp/r", "--root", "/tmp/s"}}) {
    std::ostringstream out, err;
    EXPECT_FALSE(app::controllaOpzioni(args, out, err).has_value());
    EXPECT_EQ(out.str() + err.str(), "");
  }
}

}  // namespace
