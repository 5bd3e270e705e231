// Installs the built programs into a temporary prefix and packs them as a
// Debian package, then checks what lands where and that the installed
// batch program finds the files it ships with.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Result of one program run. A default-built value keeps status -1 and empty output, which is what
// a timed-out run returns, so any check for exit status 0 or 2 fails on it.
struct ProcessRun {
    int status = -1;
    QString output;
};

// Runs a program to the end and returns its exit code and everything it printed. Standard error is
// merged into standard output, so the text streamed with a failed assertion shows both.
ProcessRun run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merged channels let one readAll after the wait collect all of the output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait is capped at 300000 ms, which is five minutes; past that the empty ProcessRun comes
    // back.
    if (!process.waitForFinished(300000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The files of the installation, relative to its prefix.
const QStringList installedFiles = {
    QStringLiteral("bin/rostrix"),
    QStringLiteral("bin/rostrix-cli"),
    QStringLiteral("share/rostrix/readmeV2.txt"),
    QStringLiteral("share/rostrix/rx2td.tod"),
    QStringLiteral("share/rostrix/manual.md"),
    QStringLiteral("share/rostrix/rx2-template.txt"),
    QStringLiteral("share/rostrix/artwork/rostrix.svg"),
    QStringLiteral("share/applications/rostrix.desktop"),
    QStringLiteral("share/mime/packages/rostrix.xml"),
    QStringLiteral("share/icons/hicolor/scalable/apps/rostrix.svg"),
    QStringLiteral("share/icons/hicolor/16x16/apps/rostrix.png"),
    QStringLiteral("share/icons/hicolor/48x48/apps/rostrix.png"),
    QStringLiteral("share/icons/hicolor/256x256/apps/rostrix.png"),
};

// Installs the build into a fresh temporary prefix with cmake --install and checks that every
// listed file is there. It then runs the installed batch program from the prefix, then runs a lone
// copy of it away from its data.
TEST(InstallTest, InstalledBatchProgramFindsEveryShippedFile) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // ROSTRIX_CMAKE_COMMAND and ROSTRIX_BUILD_DIR must expand to string literals here, because
    // QStringLiteral takes them.
    const ProcessRun install = run(QStringLiteral(ROSTRIX_CMAKE_COMMAND),
                            {QStringLiteral("--install"), QStringLiteral(ROSTRIX_BUILD_DIR),
                             QStringLiteral("--prefix"), prefix.path()});
    // Without a successful install nothing after this point can hold, so the test stops here and
    // prints the install output.
    ASSERT_EQ(install.status, 0) << install.output.toStdString();
    // Each file is checked on its own, so a failure names the missing path.
    for (const QString& file : installedFiles)
        EXPECT_TRUE(QFileInfo(QDir(prefix.path()).filePath(file)).isFile()) << file.toStdString();
    // The batch program is started directly below, so it must carry the executable bit.
    EXPECT_TRUE(QFileInfo(prefix.filePath(QStringLiteral("bin/rostrix-cli"))).isExecutable());

    // Run from the prefix, away from the build folder and with no folder named.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the variable gone, the expected "found" lines under prefix/share/rostrix can only come
    // from the program's own search for its data.
    environment.remove(QStringLiteral("ROSTRIX_DATA_DIR"));
    const QString cli = prefix.filePath(QStringLiteral("bin/rostrix-cli"));
    const ProcessRun files = run(cli, {QStringLiteral("files")}, environment);
    EXPECT_EQ(files.status, 0) << files.output.toStdString();
    // absolutePath gives the full folder text that the expected lines of the form "found
    // <folder>/<name>" are matched against.
    const QString dataFolder = QDir(prefix.filePath(QStringLiteral("share/rostrix"))).absolutePath();
    // Only three of the shipped data files are looked for in the listing.
    for (const QString& name : {QStringLiteral("readmeV2.txt"), QStringLiteral("rx2td.tod"),
                                QStringLiteral("rx2-template.txt")})
        EXPECT_TRUE(files.output.contains(QStringLiteral("found   ") + dataFolder + u'/' + name))
            << files.output.toStdString();

    // The workbook needs the installed template.
    QFile roster(prefix.filePath(QStringLiteral("cup.rx2")));
    // The roster file is written inside the prefix, so it is removed with the temporary folder.
    ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
    // Each line is a quoted field ending in CRLF. The four pilot lines match the four frequencies
    // passed to generate below.
    roster.write("\"Cup\"\r\n\"Open\"\r\n\"J. Doe\"\r\n\"5/12/2026\"\r\n\"2\"\r\n\"2\"\r\n\"2\"\r\n"
                 "\"[A01] - {None} - Ann Lee\"\r\n\"[B02] - {None} - Bob Ray\"\r\n"
                 "\"[C03] - {None} - Cy Moe\"\r\n\"[D04] - {None} - Di Poe\"\r\n");
    roster.close();
    const QString workbook = prefix.filePath(QStringLiteral("cup.xlsx"));
    // The workbook can only be built when the installed template is found, so a non-empty cup.xlsx
    // proves the lookup worked for generate as well as for files.
    const ProcessRun generate = run(cli,
                             {QStringLiteral("generate"), roster.fileName(),
                              QStringLiteral("--frequencies"), QStringLiteral("A01,B02,C03,D04"),
                              QStringLiteral("--xlsx"), workbook},
                             environment);
    EXPECT_EQ(generate.status, 0) << generate.output.toStdString();
    EXPECT_GT(QFileInfo(workbook).size(), 0);

    // Moved away from its data, the program says which files it misses.
    QTemporaryDir elsewhere;
    // Only the binary is copied, so no share folder stands next to it.
    const QString lonely = elsewhere.filePath(QStringLiteral("rostrix-cli"));
    ASSERT_TRUE(QFile::copy(cli, lonely));
    const ProcessRun missing = run(lonely, {QStringLiteral("files")}, environment);
    // Exit status 2, not 0, is what the test expects when shipped files cannot be found.
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.output.contains(QStringLiteral("missing "))) << missing.output.toStdString();
}

// Packs the build as a Debian package with CPack and lists its contents with dpkg-deb. Every
// installed file must appear under ./usr/, and the control fields must name the package and its Qt
// widgets dependency.
TEST(InstallTest, DebianPackageHoldsTheDesktopFilesAndData) {
#ifdef ROSTRIX_SANITIZER_BUILD
    GTEST_SKIP() << "the package is built and checked in the normal build";
#endif
    // On a machine without dpkg-deb the test is skipped, not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("dpkg-deb")).isEmpty())
        GTEST_SKIP() << "dpkg-deb is not installed";
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    // The build folder's CPackConfig.cmake is run with the DEB generator, writing into the
    // temporary output folder.
    const ProcessRun pack = run(QStringLiteral(ROSTRIX_CPACK_COMMAND),
                         {QStringLiteral("--config"),
                          QStringLiteral(ROSTRIX_BUILD_DIR "/CPackConfig.cmake"),
                          QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"),
                          output.path()});
    ASSERT_EQ(pack.status, 0) << pack.output.toStdString();
    // Exactly one rostrix_*.deb must come out; more than one would make packages.first()
    // arbitrary.
    const QStringList packages =
        QDir(output.path()).entryList({QStringLiteral("rostrix_*.deb")}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << pack.output.toStdString();
    const ProcessRun contents = run(QStringLiteral("dpkg-deb"),
                             {QStringLiteral("-c"), output.filePath(packages.first())});
    ASSERT_EQ(contents.status, 0) << contents.output.toStdString();
    // The leading " ./usr/" and the trailing newline anchor the whole path. For example,
    // "bin/rostrix" then matches only its own line and not the line for "bin/rostrix-cli".
    for (const QString& file : installedFiles)
        EXPECT_TRUE(contents.output.contains(QStringLiteral(" ./usr/") + file + u'\n'))
            << file.toStdString() << "\n"
            << contents.output.toStdString();
    // dpkg-deb -f prints just the named control fields, here Package and Depends.
    const ProcessRun fields = run(QStringLiteral("dpkg-deb"),
                           {QStringLiteral("-f"), output.filePath(packages.first()),
                            QStringLiteral("Package"), QStringLiteral("Depends")});
    EXPECT_TRUE(fields.output.contains(QStringLiteral("Package: rostrix")));
    EXPECT_TRUE(fields.output.contains(QStringLiteral("libqt6widgets6")))
        << fields.output.toStdString();
}

} // namespace
