#include "TestSupport.h"

#include "platform/device/Contacts.h"

#include <QApplication>

using platform::StandInContacts;

class TestStandInContacts : public QObject
{
    Q_OBJECT
private slots:
    // Only the first person has a picture, and only when it is asked for; it is drawn once.
    void pictures_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<bool>("pictured");
        QTest::newRow("pictured, asked") << qint64(101) << true << true;
        QTest::newRow("pictured, not asked") << qint64(101) << false << false;
        QTest::newRow("no picture, asked") << qint64(102) << true << false;
        QTest::newRow("no picture, not asked") << qint64(103) << false << false;
    }
    void pictures()
    {
        QFETCH(qint64, id);
        QFETCH(bool, withPicture);
        QFETCH(bool, pictured);
        StandInContacts contacts;
        const auto contact = contacts.details(id, withPicture);
        QVERIFY(contact);
        QCOMPARE(contact->id, id);
        QVERIFY(!contact->fullName.isEmpty());
        QCOMPARE(!contact->picture.isNull(), pictured);
        if (!pictured)
            return;
        const QImage &picture = contact->picture;
        QCOMPARE(picture.size(), QSize(144, 144));
        // The corner lies clear of the drawn letters, so it shows the plain background colour.
        QCOMPARE(picture.pixelColor(0, 0), QColor(0x4c, 0xaf, 0x50));
        bool initials = false; // some white of the drawn letters
        // Both loop conditions test the flag, so the first pure white pixel ends the whole search.
        for (int y = 0; y < picture.height() && !initials; ++y)
            for (int x = 0; x < picture.width() && !initials; ++x)
                initials = picture.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(initials);
        // Equal cache keys mean both images share the same data, so the second request did not
        // draw again.
        QCOMPARE(contacts.details(id, true)->picture.cacheKey(), picture.cacheKey());
        // A picture already drawn must still be withheld from a caller who did not ask for it.
        QVERIFY(contacts.details(id, false)->picture.isNull());
    }

    void unknownPerson()
    {
        StandInContacts contacts;
        QVERIFY(!contacts.details(999, true));
        // The failed lookup must not have added an entry.
        QCOMPARE(contacts.people().size(), 3);
    }
};

LW_TEST_MAIN(TestStandInContacts)
#include "tst_standincontacts.moc"
