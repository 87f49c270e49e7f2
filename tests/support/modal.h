#pragma once
// Answering modal windows from a test: the action runs once the named window
// is shown modally (exec() has started its loop).
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace testing_support {

inline QWidget* visibleWindow(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

// Runs `action` on the window named `name` as soon as it is visible; gives up
// after about two seconds (the test then fails on what it expected).
inline void whenShown(const QString& name, std::function<void(QWidget*)> action) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    QWidget* w = visibleWindow(name);
    if (!w && ++*tries < 200) return;
    timer->stop();
    timer->deleteLater();
    if (w) action(w);
  });
  timer->start();
}

// Shows `w` and waits until it is the active window, as a user's click
// would leave it.
inline void showActive(QWidget* w) {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

template <typename T>
T* child(QWidget* parent, const QString& name) {
  return parent->findChild<T*>(name);
}

}  // namespace testing_support
