/*
 * Compares the window's configuration with another one by decoding both sides into
 * LoadedConfiguration objects of their own and passing their views to compareConfigurations().
 * compareWithFile() asks the Prompter for a path and hands it to compareWithFilePath(). That
 * function reads the file, passes on every load message, encodes the workspace's edits and decodes
 * its image afresh, then compares the current configuration with the file.
 * settingsChangedByWrite() runs compareImages() on the module's image and the bytes about to be
 * written.
 */
#include "app/configuration_comparison.h"

#include "app/configuration_procedures.h"
#include "editors/image_decoder.h"

#include <QFileInfo>

// The image is copied into the new object before decoding, so the decoder works on that copy and
// the caller's image stays as it was.
std::unique_ptr<LoadedConfiguration> decodeConfiguration(const ConfigurationImage &image)
{
    auto decoded = std::make_unique<LoadedConfiguration>();
    decoded->image = image;
    decodeImage(decoded->image, decoded->config, decoded->tree);
    return decoded;
}

QList<ConfigurationDifference> compareImages(const ConfigurationImage &before, const ConfigurationImage &after)
{
    const std::unique_ptr<LoadedConfiguration> a = decodeConfiguration(before);
    const std::unique_ptr<LoadedConfiguration> b = decodeConfiguration(after);
    return compareConfigurations(a->view(), b->view());
}

// Returns the number of differences, kept-byte ranges included, each range counting once. It
// returns nullopt when no module image is held or when the written bytes are not exactly one image
// long.
std::optional<int> settingsChangedByWrite(const Workspace &workspace, const QByteArray &written)
{
    if (!workspace.moduleImage() || written.size() != ConfigurationImage::Size)
        return std::nullopt;
    return int(compareImages(*workspace.moduleImage(), ConfigurationImage::fromByteArray(written)).size());
}

FileDialogRequest compareFileDialog()
{
    FileDialogRequest request = openConfigurationDialog();
    request.title = QStringLiteral("Сравнить с файлом конфигурации");
    request.filters = {request.filters.first()}; // "Файл конфигурации (*.cnf)"
    request.selectedFilter = 0;
    return request;
}

std::optional<FileComparison> compareWithFile(Workspace &workspace, Prompter &prompter)
{
    const std::optional<QString> path = prompter.openFileName(compareFileDialog());
    if (!path)
        return std::nullopt;
    return compareWithFilePath(workspace, prompter, *path);
}

std::optional<FileComparison> compareWithFilePath(Workspace &workspace, Prompter &prompter, const QString &path)
{
    // Read first: a file that can't be read stops before anything else.
    auto file = std::make_unique<LoadedConfiguration>();
    // Messages are passed on even when the load succeeds, because they may only note something.
    const LoadResult loaded = loadConfigurationForComparison(path, *file);
    for (const UserMessage &message : loaded.messages)
        prompter.inform(message);
    if (!loaded.ok)
        return std::nullopt;

    QString error;
    // Encoding puts the pending edits into the workspace image. Decoding that image here, just as
    // the file was decoded, lets the decoder's repairs apply to both sides alike.
    if (!workspace.encode(&error)) {
        prompter.inform(infoMessage(error, QStringLiteral("Ошибка ...")));
        return std::nullopt;
    }
    const std::unique_ptr<LoadedConfiguration> current = decodeConfiguration(workspace.image());
    return FileComparison{path, compareConfigurations(current->view(), file->view())};
}

QString comparisonTitle(const QString &path)
{
    return QStringLiteral("Сравнение: текущая конфигурация → ") + QFileInfo(path).fileName();
}

QString comparisonCountText(int differences)
{
    if (differences == 0)
        return QStringLiteral("Различий нет.");
    return QStringLiteral("Различий: %1").arg(differences);
}
