#pragma once
// The keyboard as the window tests press it, offscreen.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace okna::testy {

inline QWidget* fokus() { return QApplication::focusWidget(); }

inline std::string nazwa(const QWidget* w) { return w ? w->objectName().toStdString() : "(none)"; }

// Where `w` lies in its window.
inline QRect wOknie(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }

// `w` lies wholly under `panel`, outside it.
inline bool podPanelem(const QWidget* panel, const QWidget* w)
{
    const QRect r = wOknie(w);
    return w != panel && !panel->isAncestorOf(w) && !w->isAncestorOf(panel) && (r & wOknie(panel)) == r;
}

// Shows the window, makes it the active one and lets events settle.
inline void aktywuj(QWidget* okno)
{
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    QApplication::processEvents();
}

// A key pressed where the focus is; a menu it opened is closed again.
inline void klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(fokus(), k, m);
    QApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace okna::testy
