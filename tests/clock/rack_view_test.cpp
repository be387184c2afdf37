// The card places of the rack say the status in words as well as in
// colour, and keep the word legible however long the name.
#include <QLabel>
#include <QtTest>

#include "clock/rack_view.h"
#include "support/waiting.h"

using namespace qvl;

namespace {

CardPlace place(const char* caption, PunchStatus status, bool card = true) {
    CardPlace p;
    p.caption = caption;
    p.number = "101";
    p.cardPath = card ? "QVLCards/Smith101/Dec 07 2026.Crd" : "";
    p.status = status;
    return p;
}

}  // namespace

class RackViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachPlaceSaysItsStatusBesideTheBand_data() {
        QTest::addColumn<QSize>("rackSize");
        // The rack's room in the clock window on the smallest supported
        // screen (1024x768) and on a 1280x800 one.
        QTest::addRow("1024x768") << QSize(624, 570);
        QTest::addRow("1280x800") << QSize(814, 602);
    }
    void eachPlaceSaysItsStatusBesideTheBand() {
        QFETCH(QSize, rackSize);
        RackView rack;
        const std::vector<CardPlace> places{
            place("  Smith , Ann B", PunchStatus::In),
            place("  Christodoulopoulos-Vandenberghe , Alexandra M", PunchStatus::Break),
            place("  Cole , Ben", PunchStatus::Out),
            place("  Diaz , Eva", PunchStatus::None, false),
        };
        rack.showPlaces(places, 4, 0);
        rack.highlight(1);
        rack.resize(rackSize);
        rack.show();
        QVERIFY(test::waitExposed(&rack));
        // A long name neither widens the rack nor crowds out the word.
        QCOMPARE(rack.size(), rackSize);
        QCOMPARE(rack.place(1)->caption(), QString("Christodoulopoulos-Vandenberghe , Alexandra M"));

        const QStringList words{"IN", "BREAK", "OUT", ""};
        for (int i = 0; i < kRackPlaces; ++i) {
            auto* word = rack.place(i)->findChild<QLabel*>("statusWord");
            const QString expected = i < words.size() ? words[i] : QString();
            QCOMPARE(word->text(), expected);
            if (expected.isEmpty()) continue;
            QVERIFY(word->isVisible());
            const QRect needed = word->fontMetrics().boundingRect(word->text());
            QVERIFY2(word->contentsRect().width() >= needed.width() && word->contentsRect().height() >= needed.height(),
                     qPrintable(expected));
            // Beside the band, in front of the name.
            auto* band = rack.place(i)->findChild<QLabel*>("statusBand");
            QCOMPARE(word->geometry().left(), band->geometry().right() + 1);
        }
    }
};

QTEST_MAIN(RackViewTest)
#include "rack_view_test.moc"
