#include "ui/shell/SettingsFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>

std::optional<std::string> UnusableSettingsFile()
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        for (const QString& file : {folder + '/' + organisation + '/' + application + QStringLiteral(".conf"),
                                    folder + '/' + organisation + QStringLiteral(".conf")}) {
            const QByteArray path = QFile::encodeName(file);
            struct stat status{};
            if (::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
                return path.toStdString();
        }
    }
    return std::nullopt;
}
