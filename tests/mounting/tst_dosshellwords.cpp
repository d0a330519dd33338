// DOSBox's shell as the line guard reads it: what the batch reader makes of "%" words, what the
// shell takes away as redirections, where the command word ends, and the words a program gets.
#include <QtTest>

#include "common/TestMain.h"
#include "mounting/DosShellWords.h"

using namespace mounting;

namespace {

// "NAME=value" pairs; a value "?" stands for one that is not known here.
ShellVariables variables(const QStringList &pairs)
{
    // Each pair is cut at its first "=": everything after it is the value, so "P=a=b" would give
    // the name "P" and the value "a=b". A pair without "=" gives an empty value, which still
    // counts as set.
    ShellVariables env;
    for (const QString &pair : pairs) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        // The name goes in as written, with no change of letter case. The rows write theirs in
        // capitals, and "%p%" is still expected to find "P".
        env.values.insert(name, value);
        // A name marked "?" ends up in both containers. The "?" itself must not reach the expanded
        // text: "mount e %P%" is expected to give "mount e " and to report something unknown.
        if (value == QLatin1String("?"))
            env.unknown.insert(name);
    }
    return env;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name with
// "_data" has added. QFETCH finds a column by its name and type, so a column renamed or retyped in
// one of the two slots must change in the other as well.
class TestDosShellWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programArguments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("blanks split") << " c   /games/keen " << QStringList {"c", "/games/keen"};
        QTest::newRow("a quoted word keeps its blanks")
            << "c \"/games/my keen\" -t cdrom"
            << QStringList {"c", "/games/my keen", "-t", "cdrom"};
        // A quote opens a quoted word just at the start of a word. Here the word has begun with
        // "/games/a", so both quotes stay in it.
        QTest::newRow("a quote inside a word is part of it")
            << "c /games/a\"b\"" << QStringList {"c", "/games/a\"b\""};
        // No blank is needed after the closing quote: "/etc" ends there and "x" starts the next
        // word at once.
        QTest::newRow("text after a closing quote is a word of its own")
            << "c \"/etc\"x" << QStringList {"c", "/etc", "x"};
        QTest::newRow("an unclosed quote runs to the end")
            << "c \"/games/k  x" << QStringList {"c", "/games/k  x"};
        // The pair of quotes counts as a word although it is empty, so "x" stays the second
        // argument. Text with nothing in it gives no word at all.
        QTest::newRow("an empty quoted word") << "\"\" x" << QStringList {"", "x"};
        // This differs from the command word, which does end at a tab.
        QTest::newRow("a tab is no blank") << "c\t/x" << QStringList {"c\t/x"};
        QTest::newRow("nothing") << "" << QStringList {};
    }

    void programArguments()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(dosboxArguments(text), words);
    }

    void batchReader_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("expanded");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("plain text")
            << "mount e /games" << QStringList {} << "mount e /games" << false;
        QTest::newRow("doubled percent") << "echo 100%%" << QStringList {} << "echo 100%" << false;
        // "%1" takes one digit with it and leaves the rest: "/e" and "tc" join to "/etc".
        // Parameters count as known to be empty, so the flag stays false.
        QTest::newRow("parameters are nothing")
            << "mount e /e%1tc%9" << QStringList {} << "mount e /etc" << false;
        QTest::newRow("the batch file's own name is not known")
            << "echo %0" << QStringList {} << "echo " << true;
        QTest::newRow("a variable in any letter case")
            << "mount e %p%/x" << QStringList {"P=/games"} << "mount e /games/x" << false;
        // The text comes out the same as with an empty parameter, "/etc", so the flag alone tells
        // the two cases apart.
        QTest::newRow("a variable that is not set is nothing, and not known")
            << "mount e /e%X%tc" << QStringList {} << "mount e /etc" << true;
        QTest::newRow("a variable of unknown value")
            << "mount e %P%" << QStringList {"P=?"} << "mount e " << true;
        QTest::newRow("a lone percent is dropped")
            << "mount e /etc%" << QStringList {} << "mount e /etc" << false;
        // "%P%" is used up first and gives "/e". The percent after it has no partner, so just the
        // sign goes and "tc" stays.
        QTest::newRow("a lone percent after a variable")
            << "mount e %P%%tc" << QStringList {"P=/e"} << "mount e /etc" << false;
        // Each "%%" becomes one "%", which leaves "%P%" in the result. P is set here to show that
        // this result is not looked up again.
        QTest::newRow("the reader expands once")
            << "echo %%P%%" << QStringList {"P=/games"} << "echo %P%" << false;
        // A value that would make the line longer than any the shell takes is left out.
        const QString half(kLongestExpansion / 2, u'x');
        // The limit is inclusive: two halves of an even limit fill it exactly, and both values go
        // in.
        QTest::newRow("values up to the longest expansion")
            << "%P%%P%" << QStringList {"P=" + half} << half + half << false;
        // The "e" counts towards the length too, so 1 + half + half is one over an even limit. The
        // second value is left out whole, not cut to fit, and the result is marked as not fully
        // known.
        QTest::newRow("a value beyond the longest expansion")
            << "e%P%%P%" << QStringList {"P=" + half} << u'e' + half << true;
    }

    void batchReader()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, set);
        QFETCH(QString, expanded);
        QFETCH(bool, unknown);
        bool unknownSeen = false;
        // The call in this comparison fills unknownSeen, so the flag can be checked only
        // afterwards.
        QCOMPARE(batchExpanded(line, variables(set), unknownSeen), expanded);
        QCOMPARE(unknownSeen, unknown);
    }

    // SET reads its value once more: "%%P%%" in the line is "%P%" in the value, and then P's value.
    void setValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("expanded");
        QTest::addColumn<bool>("unknown");
        QTest::newRow("plain") << "/games" << QStringList {} << "/games" << false;
        QTest::newRow("a variable") << "%P%/x" << QStringList {"P=/games"} << "/games/x" << false;
        QTest::newRow("doubled percent") << "100%%" << QStringList {} << "100%" << false;
        QTest::newRow("not set") << "%Q%" << QStringList {} << "" << true;
        // The text between the two percents is taken as one name, "1x", which is not set. The
        // batch reader would take "%1" away by itself.
        QTest::newRow("parameters are no variables here") << "%1x%" << QStringList {} << "" << true;
        QTest::newRow("a lone percent is dropped") << "/etc%" << QStringList {} << "/etc" << false;
        const QString half(kLongestExpansion / 2, u'x');
        // The first value and the "%" from the doubled sign fit, at half + 1 characters. The
        // second value would pass an even limit by one and is dropped.
        QTest::newRow("a value beyond the longest expansion")
            << "%P%%%%P%" << QStringList {"P=" + half} << half + u'%' << true;
    }

    void setValue()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, set);
        QFETCH(QString, expanded);
        QFETCH(bool, unknown);
        bool unknownSeen = false;
        QCOMPARE(setExpanded(value, variables(set), unknownSeen), expanded);
        QCOMPARE(unknownSeen, unknown);
    }

    void redirections_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("writesFile");
        QTest::addColumn<bool>("piped");
        QTest::addColumn<QString>("afterPipe");
        QTest::newRow("none") << "mount e /games"
                              << "mount e /games" << false << false << "";
        // The file name goes with the sign and the blank between them, but the blank before the
        // sign stays in the command.
        QTest::newRow("output") << "echo x > out.txt"
                                << "echo x " << true << false << "";
        QTest::newRow("appended output") << "echo x >>out.txt"
                                         << "echo x " << true << false << "";
        // Input is taken out of the command like output, but reading a file must not set
        // writesFile.
        QTest::newRow("input") << "sort < in.txt"
                               << "sort " << false << false << "";
        // Only "> nul" is cut out. The blanks on both sides of it remain, hence two between "e"
        // and "/etc".
        QTest::newRow("before the arguments") << "mount e > nul /etc"
                                              << "mount e  /etc" << true << false << "";
        QTest::newRow("inside quotes stays") << "echo \"a > b\""
                                             << "echo \"a > b\"" << false << false << "";
        QTest::newRow("a pipe ends the command") << "echo x | mount e /etc"
                                                 << "echo x " << false << true << " mount e /etc";
        // The file name "x" stops at the pipe even without a blank, so the line both writes a file
        // and is piped.
        QTest::newRow("a redirection ends at the pipe") << "dir >x|more"
                                                        << "dir " << true << true << "more";
    }

    void redirections()
    {
        QFETCH(QString, line);
        QFETCH(QString, command);
        QFETCH(bool, writesFile);
        QFETCH(bool, piped);
        QFETCH(QString, afterPipe);
        const ShellLine shell = withoutRedirections(line);
        QCOMPARE(shell.command, command);
        QCOMPARE(shell.writesFile, writesFile);
        QCOMPARE(shell.piped, piped);
        QCOMPARE(shell.afterPipe, afterPipe);
    }

    void commandWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("arguments");
        // The name comes back in small letters. The arguments keep their case and whatever ended
        // the name, here the blank.
        QTest::newRow("plain") << "MOUNT e /games"
                               << "mount"
                               << " e /games";
        QTest::newRow("blanks and at signs first") << "  @@Echo hi"
                                                   << "echo"
                                                   << " hi";
        QTest::newRow("ends at a slash") << "dir/w"
                                         << "dir"
                                         << "/w";
        QTest::newRow("ends at an equals sign") << "captures=/x"
                                                << "captures"
                                                << "=/x";
        QTest::newRow("ends at a tab") << "mount\te"
                                       << "mount"
                                       << "\te";
        // The dot goes to the arguments because "echo" is a command of the shell itself;
        // "keen.exe" below keeps its dot.
        QTest::newRow("a shell command ends at a dot") << "echo."
                                                       << "echo"
                                                       << ".";
        QTest::newRow("a shell command ends at a backslash") << "cd\\games"
                                                             << "cd"
                                                             << "\\games";
        QTest::newRow("a program does not end at a dot") << "keen.exe /x"
                                                         << "keen.exe"
                                                         << " /x";
        QTest::newRow("a program path") << "z:\\mount.com e /x"
                                        << "z:\\mount.com"
                                        << " e /x";
        QTest::newRow("loadhigh gives the command after it") << "lh mount e /x"
                                                             << "mount"
                                                             << " e /x";
        QTest::newRow("loadhigh written out") << "LOADHIGH keen"
                                              << "keen"
                                              << "";
        // As long a line as a game's AUTOEXEC.BAT holds: read in one pass.
        QTest::newRow("loadhigh after loadhigh, a whole line long")
            << QString(QStringLiteral("lh @ LOADHIGH ").repeated(20000) + "mount e /x") << "mount"
            << " e /x";
        // The colon alone is the name, and the label's text follows as arguments without a blank
        // before it.
        QTest::newRow("a label") << ":again x"
                                 << ":"
                                 << "again x";
        QTest::newRow("a change of drive") << "D:"
                                           << "d:"
                                           << "";
        QTest::newRow("nothing") << "   "
                                 << ""
                                 << "";
    }

    void commandWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, arguments);
        const ShellCommandWords command = shellCommand(text);
        QCOMPARE(command.name, name);
        QCOMPARE(command.arguments, arguments);
    }

    void driveChange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("change");
        QTest::newRow("letter and colon") << "d:" << true;
        // This is the name shellCommand gives for a label, so it must not pass for a change of
        // drive.
        QTest::newRow("a colon alone") << ":" << false;
        QTest::newRow("a digit") << "1:" << false;
        QTest::newRow("a longer name") << "dd:" << false;
        QTest::newRow("a letter alone") << "d" << false;
    }

    void driveChange()
    {
        QFETCH(QString, name);
        QFETCH(bool, change);
        QCOMPARE(isDriveChange(name), change);
    }

    void namesInALine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("blanks") << "copy a.com  b.com" << QStringList {"copy", "a.com", "b.com"};
        // Separators standing side by side, such as ">|", give no empty words between them.
        QTest::newRow("separators of DOS names")
            << "x=\"a\"<b>|c,d;e+f(g)" << QStringList {"x", "a", "b", "c", "d", "e", "f", "g"};
        // Colon, backslash and dot do not separate, so a program's path can be compared as one
        // word.
        QTest::newRow("paths stay whole")
            << "z:\\mount.com c:\\m.com" << QStringList {"z:\\mount.com", "c:\\m.com"};
    }

    void namesInALine()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(nameWords(text), words);
    }
};

MV_TEST_MAIN(TestDosShellWords)
#include "tst_dosshellwords.moc"
