#include "platform/qt_platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include "pdf/pdf_writer.h"
#include "tests/support/installation.h"

TEST(QtText, EveryByteCrossesTheWidgetBoundaryUnchanged) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::fromQString(platform::toQString(all)), all);
  EXPECT_EQ(platform::toQString("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(platform::fromQString(QString::fromUtf8("Citt\u00E0 \u6F22")), "Citt\xE0 ?");
}

namespace {

namespace fs = std::filesystem;

// Stand-ins for xdg-open and xdg-mime: the opener writes the argument it got
// beside itself, then exits with its status.
class ViewerTest : public testing_support::InstallationTest {
 protected:
  fs::path script(const std::string& name, const std::string& body) {
    const fs::path path = root / name;
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  fs::path opener(int status) {
    return script("opener" + std::to_string(status),
                  "printf '%s' \"$1\" > \"" + (root / "argomento").string() + "\"\nexit " + std::to_string(status));
  }
  // An opener that runs a viewer until the user closes it (the file
  // "chiuso" appears), then ends with `status`; it says when it started and
  // when it ended.
  fs::path viewer(int status) {
    return script("viewer" + std::to_string(status),
                  "echo $$ > \"" + (root / "aperto").string() + "\"\nwhile [ ! -e \"" + (root / "chiuso").string() +
                      "\" ]; do sleep 0.05; done\n" + "touch \"" + (root / "finito").string() + "\"\nexit " +
                      std::to_string(status));
  }
  fs::path mime(const std::string& answer) { return script("mime-" + answer, "printf '" + answer + "\\n'"); }
  static QString q(const fs::path& p) { return QString::fromStdString(p.string()); }
  fs::path argument() const { return fs::exists(root / "argomento") ? fs::path(readFile(root / "argomento")) : ""; }
  // Until `done` holds, the event loop running; false when it never did.
  static bool until(const std::function<bool()>& done) {
    QDeadlineTimer limit(20000);
    while (!done() && !limit.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
  }
  // Until no opener started by `launcher` is watched any more.
  static void openersEnded(const platform::QtLauncher& launcher) {
    EXPECT_TRUE(until([&launcher] { return launcher.watched() == 0; }));
  }
  bool exists(const char* name) const { return fs::exists(root / name); }
  pid_t openerPid() const { return std::stoi(readFile(root / "aperto")); }
  // Whether the process has ended, whoever waits for it.
  static bool ended(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto state = stat.rfind(") ");
    return state == std::string::npos || stat[state + 2] == 'Z';
  }
};

TEST_F(ViewerTest, AFileIsShownOnlyWhenTheOpenerSucceedsAndAViewerIsRegistered) {
  // the path reaches the opener as it is: no shell reads it
  const fs::path file = root / "c" / "un file $(rm -rf x); 'a'.pdf";
  writeFile(file, "%PDF-1.3");
  const fs::path notExecutable = root / "testo";
  writeFile(notExecutable, "#!/bin/sh\nexit 0\n");
  struct Case {
    std::string name;
    fs::path opener, mime;
    bool shown, openerRuns;
  };
  const Case cases[] = {
      {"opener succeeds", opener(0), mime("okular.desktop"), true, true},
      {"opener fails", opener(3), mime("okular.desktop"), false, true},
      {"no program for PDF", opener(0), mime(""), false, false},
      {"opener missing", root / "nessuno", mime("okular.desktop"), false, false},
      {"opener not executable", notExecutable, mime("okular.desktop"), false, false},
      {"no query to ask", opener(0), root / "nessuno", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(root / "argomento");
    platform::QtLauncher launcher(q(c.opener), q(c.mime));
    bool notShown = false;
    const bool started = launcher.openInViewer(file, [&notShown] { notShown = true; });
    openersEnded(launcher);
    EXPECT_EQ(started && !notShown, c.shown);
    EXPECT_EQ(argument(), c.openerRuns ? file : fs::path());
  }
}

TEST_F(ViewerTest, AnOpenerThatRunsTheViewerItselfDoesNotHoldTheWindow) {
  // plain xdg-open, with no desktop to hand the file to, runs the viewer and
  // waits for it to be closed
  const fs::path file = root / "c" / "770out.pdf";
  writeFile(file, "%PDF-1.3");
  platform::QtLauncher launcher(q(viewer(0)), q(mime("okular.desktop")));
  bool notShown = false;
  EXPECT_TRUE(launcher.openInViewer(file, [&notShown] { notShown = true; }));
  EXPECT_FALSE(exists("finito"));
  ASSERT_TRUE(until([this] { return exists("aperto"); }));
  // the user closes the viewer: it showed the file
  writeFile(root / "chiuso", "");
  openersEnded(launcher);
  EXPECT_TRUE(until([this] { return exists("finito"); }));
  EXPECT_FALSE(notShown);
}

// A file the program holds (a locked temporary, an archive) stays nobody
// else's: neither the process that watches the opener nor the viewer has it.
TEST_F(ViewerTest, TheWatcherAndTheViewerHoldNoneOfTheProgramsFiles) {
  const fs::path file = root / "c" / "770out.pdf";
  writeFile(file, "%PDF-1.3");
  const fs::path held = root / "tenuto.tmp";
  writeFile(held, "");
  const int fd = ::open(held.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const fs::path seen = root / "descrittori";
  platform::QtLauncher launcher(
      q(script("elenca",
               "for d in /proc/$PPID/fd/* /proc/$$/fd/*; do readlink \"$d\"; done > \"" + seen.string() + "\"")),
      q(mime("okular.desktop")));
  EXPECT_TRUE(launcher.openInViewer(file, [] {}));
  openersEnded(launcher);
  const std::string descriptors = readFile(seen);
  EXPECT_NE(descriptors.find("/dev/null"), std::string::npos);  // the list was made
  EXPECT_EQ(descriptors.find(held.string()), std::string::npos) << descriptors;
  ::close(fd);
}

// A viewer that showed the file and ends with a failure later (killed,
// crashed) says nothing: only an opener that fails at once is heard of.
TEST_F(ViewerTest, AViewerThatFailsAfterTheFirstMomentsGivesNoBox) {
  const fs::path file = root / "c" / "770out.pdf";
  writeFile(file, "%PDF-1.3");
  platform::QtLauncher launcher(q(viewer(3)), q(mime("okular.desktop")), 300);
  bool notShown = false;
  EXPECT_TRUE(launcher.openInViewer(file, [&notShown] { notShown = true; }));
  openersEnded(launcher);
  EXPECT_TRUE(exists("aperto"));
  EXPECT_FALSE(exists("finito"));
  writeFile(root / "chiuso", "");
  ASSERT_TRUE(until([this] { return ended(openerPid()); }));
  // the opener's end had every chance to be heard
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(notShown);
}

// The program quits while the opener still runs the viewer: it ends as
// always, with no box, and the viewer stays open until the user closes it.
// Run in a child process, which ends its application as the program does.
TEST_F(ViewerTest, QuittingLeavesTheViewerOpenAndSaysNothing) {
  const fs::path file = root / "c" / "770out.pdf";
  writeFile(file, "%PDF-1.3");
  const fs::path opener = viewer(3), query = mime("okular.desktop");
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::setDialogs(std::make_shared<platform::QtDialogs>());
    platform::setLauncher(std::make_shared<platform::QtLauncher>(q(opener), q(query)));
    platform::launcher().openInViewer(file, [] { platform::msgBox("non mostrato"); });
    if (!until([this] { return exists("aperto"); })) ::_exit(10);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    // the end of main: the application goes, then the platform's objects
    static_cast<QApplication*>(QCoreApplication::instance())->~QApplication();
    platform::setLauncher(nullptr);
    platform::setDialogs(nullptr);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_FALSE(exists("finito"));
  writeFile(root / "chiuso", "");
  EXPECT_TRUE(until([this] { return exists("finito"); })) << "the viewer was stopped";
}

TEST_F(ViewerTest, APrintThatNoViewerShowsNamesTheFileInABox) {
  auto launcher = std::make_shared<platform::QtLauncher>(q(opener(3)), q(mime("okular.desktop")));
  platform::setLauncher(launcher);
  pdf::PdfWriter w;
  w.BeginDoc("C:\\morvane\\mv770\\2019\\770out.pdf");
  w.SetScale(3, 1.0);
  w.BeginPage(0);
  w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
  ASSERT_TRUE(w.EndDoc());
  w.OpenDoc();
  openersEnded(*launcher);
  const fs::path folder = host("c/morvane/mv770/2019");
  EXPECT_EQ(argument(), folder / "770out.pdf");
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Il file 770out.pdf e' stato scritto nella cartella " + folder.string() +
                                     ", ma non si riesce ad aprirlo con un visualizzatore di PDF"});
  platform::setLauncher(fake.launcher);
}

}  // namespace
