// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped data's window, and its map walked by the mouse in a
// consultation: the centre of each département clicked right after its
// neighbour in the file, forward then back, through the window as the system
// delivers a click, so that whatever lies drawn over the map (the arrow, the
// legend) is in the way.
#include "baked_pictures.h"
#include "form.h"
#include "main_window.h"
#include "test_support.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace carvolin {

// The real window over the shipped data file, its first question drawn.
struct ShippedWindow {
    ShippedWindow()
    {
        window.Bind(view, form);
        view.Call([this] { form.FormCreate(); });
    }

    SeededRandom random{5};
    RecordingDialogs dialogs;
    TApplication application{QStringLiteral("Carvolin")};
    FormView view{dialogs, application, BakedPicture};
    MainWindow window;
    TForm1 form{Environnement{QStringLiteral(CARVOLIN_SOURCE_DIR),
                              {},
                              QStringLiteral("6248"),
                              QStringLiteral(","),
                              random,
                              dialogs,
                              view,
                              application}};
};

// "Consulter", the code typed and Enter, then "Consulter" again.
inline void ConsultWithTheCode(MainWindow& window, const QString& code)
{
    auto* consulter = window.Find<QWidget>(QStringLiteral("btnQuestion"));
    QTest::mouseClick(consulter, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), code);
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    QTest::mouseClick(consulter, Qt::LeftButton);
}

inline void ExpectEachCentreClickedConsultsItsDepartement(MainWindow& window, const TForm1& form)
{
    auto* map = window.Find<QLabel>(QStringLiteral("imgCarte"));
    auto* name = window.Find<QLabel>(QStringLiteral("stNomActuel"));
    const int n = form.lstLignes.Count() - 1;
    ASSERT_GT(n, 90);
    std::vector<int> walk;
    for (int i = 1; i <= n; ++i)
        walk.push_back(i);
    for (int i = n; i >= 1; --i)
        walk.push_back(i);
    for (std::size_t k = 0; k < walk.size(); ++k) {
        const int i = walk[k];
        const TRect& r = form.tRectangles[i];
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, map->mapTo(&window, centre));
        const int before = k > 0 ? walk[k - 1] : 0;
        ASSERT_EQ(form.iCourant, i) << qPrintable(form.ExtraireNom(i)) << " after " << before;
        EXPECT_EQ(name->text(), form.ExtraireNom(i)) << "after " << before;
    }
}

}  // namespace carvolin
