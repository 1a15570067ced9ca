// The recent-file list: order, size, and the shortened menu texts.
#include "tests/ui/UiTestRegistry.h"
#include "ui/shell/RecentFileList.h"

#include <QTest>

class RecentFileListTest : public QObject {
    Q_OBJECT

private slots:
    // Newest first; a path already listed moves up; four at most.
    void order()
    {
        CRecentFileList list(4);
        for (const char* path : {"/a.tvr", "/b.tvr", "/c.tvr", "/d.tvr", "/b.tvr", "/e.tvr"})
            list.Add(path);
        QCOMPARE(list.Entries(), (std::vector<std::string>{"/e.tvr", "/b.tvr", "/d.tvr", "/c.tvr"}));
        list.Remove(1);
        QCOMPARE(list.Entries(), (std::vector<std::string>{"/e.tvr", "/d.tvr", "/c.tvr"}));
        list.Remove(7);  // out of range: nothing
        QCOMPARE(list.Entries().size(), std::size_t{3});
    }

    // At most 30 characters: the root, "...", and the trailing folders that fit.
    void abbreviation()
    {
        const struct {
            const char* path;
            const char* shown;
        } cases[] = {
            {"/home/f2c.tvr", "/home/f2c.tvr"},
            {"/home/user/cases/2024/f2c.tvr", "/home/user/cases/2024/f2c.tvr"},        // 29: whole
            {"/home/user/cases/2024/f2cx.tvr", "/home/user/cases/2024/f2cx.tvr"},      // 30: whole
            {"/home/user/cases/2024/f2cxy.tvr", "/.../user/cases/2024/f2cxy.tvr"},     // 31
            {"/home/user/projects/propellers/racing/f2c.tvr", "/.../propellers/racing/f2c.tvr"},
            {"/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p.tvr", "/.../f/g/h/i/j/k/l/m/n/o/p.tvr"},
            {"/x/a-very-long-file-name-for-a-case-file.tvr", "a-very-long-file-name-for-a-case-file.tvr"},
            {"/käse/über/ölig/straße/ähnlich/x.tvr", "/.../ölig/straße/ähnlich/x.tvr"},  // characters, not bytes
        };
        for (const auto& c : cases)
            QCOMPARE(QString::fromStdString(AbbreviatePath(c.path, 30)), QString::fromUtf8(c.shown));
    }

    // Menu texts number the entries and keep '&' visible.
    void menuText()
    {
        CRecentFileList list(4);
        list.Add("/cases/R&D.tvr");
        list.Add("/cases/plain.tvr");
        QCOMPARE(list.MenuText(0), std::string("&1 /cases/plain.tvr"));
        QCOMPARE(list.MenuText(1), std::string("&2 /cases/R&&D.tvr"));
    }
};

TAVRA_UI_TEST(RecentFileListTest);
#include "RecentFileListTest.moc"
