#include "platform/qt_platform.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
  fs::path mime(const std::string& answer) { return script("mime-" + answer, "printf '" + answer + "\\n'"); }
  static QString q(const fs::path& p) { return QString::fromStdString(p.string()); }
  fs::path argument() const { return fs::exists(root / "argomento") ? fs::path(readFile(root / "argomento")) : ""; }
  // Until every opener started has ended and been heard of.
  static void openersEnded() {
    QDeadlineTimer limit(10000);
    while (!QCoreApplication::instance()->findChildren<QProcess*>().isEmpty() && !limit.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
};

TEST_F(ViewerTest, AFileIsShownOnlyWhenTheOpenerSucceedsAndAViewerIsRegistered) {
  // the path reaches the opener as it is: no shell reads it
  const fs::path file = root / "c" / "un file $(rm -rf x); 'a'.pdf";
  writeFile(file, "%PDF-1.3");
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
      {"no query to ask", opener(0), root / "nessuno", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(root / "argomento");
    platform::QtLauncher launcher(q(c.opener), q(c.mime));
    bool notShown = false;
    const bool started = launcher.openInViewer(file, [&notShown] { notShown = true; });
    openersEnded();
    EXPECT_EQ(started && !notShown, c.shown);
    EXPECT_EQ(argument(), c.openerRuns ? file : fs::path());
  }
}

TEST_F(ViewerTest, AnOpenerThatRunsTheViewerItselfDoesNotHoldTheWindow) {
  // plain xdg-open, with no desktop to hand the file to, runs the viewer and
  // waits for it to be closed
  const fs::path closed = root / "chiuso";
  const fs::path viewer = script("viewer", "while [ ! -e \"" + closed.string() + "\" ]; do sleep 0.05; done\nexit 0");
  const fs::path file = root / "c" / "770out.pdf";
  writeFile(file, "%PDF-1.3");
  platform::QtLauncher launcher(q(viewer), q(mime("okular.desktop")));
  bool notShown = false;
  EXPECT_TRUE(launcher.openInViewer(file, [&notShown] { notShown = true; }));
  const auto running = QCoreApplication::instance()->findChildren<QProcess*>();
  ASSERT_EQ(running.size(), 1);
  EXPECT_EQ(running[0]->state(), QProcess::Running);
  // the user closes the viewer: it showed the file
  writeFile(closed, "");
  openersEnded();
  EXPECT_TRUE(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
  EXPECT_FALSE(notShown);
}

TEST_F(ViewerTest, APrintThatNoViewerShowsNamesTheFileInABox) {
  platform::setLauncher(std::make_shared<platform::QtLauncher>(q(opener(3)), q(mime("okular.desktop"))));
  pdf::PdfWriter w;
  w.BeginDoc("C:\\morvane\\mv770\\2019\\770out.pdf");
  w.SetScale(3, 1.0);
  w.BeginPage(0);
  w.DrawText(5.3, 1.1, "RSSMRA80A01H501U", 1);
  ASSERT_TRUE(w.EndDoc());
  w.OpenDoc();
  openersEnded();
  const fs::path folder = host("c/morvane/mv770/2019");
  EXPECT_EQ(argument(), folder / "770out.pdf");
  EXPECT_EQ(fake.dialogs->texts(),
            std::vector<std::string>{"Il file 770out.pdf e' stato scritto nella cartella " + folder.string() +
                                     ", ma non si riesce ad aprirlo con un visualizzatore di PDF"});
  platform::setLauncher(fake.launcher);
}

}  // namespace
