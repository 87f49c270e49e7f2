#include "platform/qt_platform.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>

#include "platform/cp1252.h"

namespace platform {

QString toQString(const std::string& cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  // char may be signed: without the cast, bytes from 0x80 up would convert as negative numbers.
  for (char c : cp1252) out += QChar(static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c))));
  return out;
}

std::string fromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // toUcs4 joins surrogate pairs, so a character beyond the 16-bit range gives one byte, not two.
  for (char32_t cp : text.toUcs4()) out += static_cast<char>(unicodeToCp1252(cp));
  return out;
}

// Qt stacks override cursors: the arrow goes on top, and the destructor pops just that one,
// uncovering the wait cursor again.
CursoreNormale::CursoreNormale() : impostato_(QApplication::overrideCursor() != nullptr) {
  if (impostato_) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

CursoreNormale::~CursoreNormale() {
  if (impostato_) QApplication::restoreOverrideCursor();
}

Answer QtDialogs::show(const MessageBox& box) {
  const CursoreNormale normale;
  QMessageBox mb(QApplication::activeWindow());
  mb.setWindowTitle(toQString(box.title));
  mb.setText(toQString(box.text));
  mb.setIcon(box.icon == Icon::Critical   ? QMessageBox::Critical
             : box.icon == Icon::Question ? QMessageBox::Question
                                          : QMessageBox::NoIcon);
  if (box.buttons == Buttons::YesNo) {
    mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    mb.setDefaultButton(QMessageBox::Yes);
    // Closing the box without choosing counts as No.
    return mb.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
  }
  mb.setStandardButtons(QMessageBox::Ok);
  mb.exec();
  return Answer::Ok;
}

bool QtLauncher::startProgram(const std::filesystem::path& program, const std::filesystem::path& workingDir) {
  return QProcess::startDetached(QString::fromStdString(program.string()), {},
                                 QString::fromStdString(workingDir.string()));
}

namespace {

// For the query of the registered viewer: long enough for a loaded machine,
// short enough not to hold the window for long.
constexpr int kQueryWait = 4000;
constexpr long kWatchStep = 50;  // ms between two looks at the opener

// The watch's answer, one byte: the opener ended well, or it failed. No
// byte: it still ran when the watch ended.
constexpr char kEnded = '0';
constexpr char kFailed = '1';

void sleepMs(long ms) {
  timespec step{ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&step, &step) != 0 && errno == EINTR) {
  }
}

// Closes every descriptor from 3 up but `keep`: the watcher and the viewer
// hold none of the program's files (a locked temporary would stay locked).
void closeAllBut(int keep) {
  const auto first = static_cast<unsigned>(keep < 3 ? 3 : keep + 1);
  if (keep > 3 && ::close_range(3, static_cast<unsigned>(keep - 1), 0) != 0)
    for (int fd = 3; fd < keep; ++fd) ::close(fd);
  if (::close_range(first, ~0U, 0) != 0)
    for (int fd = static_cast<int>(first); fd < 1024; ++fd) ::close(fd);
}

// In the watcher, between fork and _exit: only calls safe after a fork of a
// program with threads. Starts the opener as its own child, so that the
// opener is never the program's, and writes its answer into `answer`.
[[noreturn]] void watch(const char* const* argv, int answer, int watchMs) {
  closeAllBut(answer);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  ::sigaction(SIGCHLD, &standard, nullptr);  // the program's own handler is not for this process
  ::setsid();                                // like a detached program: away from the terminal's signals
  const pid_t opener = ::fork();
  if (opener == 0) {
    ::close(answer);
    ::sigaction(SIGPIPE, &standard, nullptr);
    if (const int nul = ::open("/dev/null", O_RDWR | O_CLOEXEC); nul >= 0) {
      ::dup2(nul, 0);
      ::dup2(nul, 1);
      ::dup2(nul, 2);
    }
    ::execv(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
  }
  char result = kFailed;
  bool ended = opener < 0;
  for (long waited = 0; !ended && waited < watchMs; waited += kWatchStep) {
    int status = 0;
    const pid_t r = ::waitpid(opener, &status, WNOHANG);
    if (r == opener) {
      ended = true;
      result = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kEnded : kFailed;
    } else if (r < 0 && errno != EINTR) {
      break;
    } else {
      sleepMs(kWatchStep);
    }
  }
  if (ended)
    while (::write(answer, &result, 1) < 0 && errno == EINTR) {
    }
  ::_exit(0);
}

}  // namespace

QtLauncher::QtLauncher(QString opener, QString mimeQuery, int watchMs)
    : opener_(std::move(opener)), mimeQuery_(std::move(mimeQuery)), watchMs_(watchMs) {
  // once the program quits, no box: its windows are gone
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &watches_, [this] { endWatches(); });
}

QtLauncher::~QtLauncher() { endWatches(); }

bool QtLauncher::viewerRegistered(const std::filesystem::path& file) const {
  if (QString::fromStdString(file.extension().string()).compare(".pdf", Qt::CaseInsensitive) != 0) return true;
  QProcess query;
  query.setStandardErrorFile(QProcess::nullDevice());
  query.start(mimeQuery_, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
  // a query that cannot tell leaves the answer to the opener
  if (!query.waitForFinished(kQueryWait) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
    return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool QtLauncher::openInViewer(const std::filesystem::path& file, std::function<void()> notShown) {
  // xdg-open through QDesktopServices tells only that the opener started;
  // its own exit status tells whether a viewer took the file. A QProcess
  // would be stopped, and heard of, when the program quits: a watcher
  // process between starts the opener and tells, through a pipe, only how
  // it ended within its first moments.
  if (!viewerRegistered(file)) return false;
  const QString found = QStandardPaths::findExecutable(opener_);
  if (found.isEmpty()) return false;
  const QByteArray program = QFile::encodeName(found);
  const std::string& path = file.native();  // the one argument: no shell sees it
  const char* const argv[] = {program.constData(), path.c_str(), nullptr};
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  const pid_t watcher = ::fork();
  if (watcher == 0) watch(argv, ends[1], watchMs_);
  ::close(ends[1]);
  if (watcher < 0) {
    ::close(ends[0]);
    return false;
  }
  auto* answer = new QSocketNotifier(ends[0], QSocketNotifier::Read, &watches_);
  QObject::connect(answer, &QSocketNotifier::activated, answer, [answer, watcher, notShown = std::move(notShown)] {
    char result = kEnded;
    ssize_t n;
    while ((n = ::read(static_cast<int>(answer->socket()), &result, 1)) < 0 && errno == EINTR) {
    }
    answer->setEnabled(false);
    ::close(static_cast<int>(answer->socket()));
    answer->deleteLater();
    // the watcher ends as it answers
    while (::waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (n == 1 && result == kFailed) notShown();
  });
  return true;
}

int QtLauncher::watched() const {
  int n = 0;
  for (const QSocketNotifier* answer : watches_.findChildren<QSocketNotifier*>())
    if (answer->isEnabled()) ++n;
  return n;
}

void QtLauncher::endWatches() {
  for (QSocketNotifier* answer : watches_.findChildren<QSocketNotifier*>()) {
    if (answer->isEnabled()) ::close(static_cast<int>(answer->socket()));
    delete answer;
  }
}

void installQtPlatform() {
  setDialogs(std::make_shared<QtDialogs>());
  setLauncher(std::make_shared<QtLauncher>());
}

}  // namespace platform
