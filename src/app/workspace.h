#pragma once

// What the main window owns: the configuration, its image, the navigation
// tree, the event-log buffer, the current .cnf file name, whether a
// configuration is loaded and the window caption. The window, the command
// line and the tests drive it alike; views follow it through its signals.

#include "app/installer_password.h"
#include "editors/image_decoder.h"
#include "eventlog/event_log_buffer.h"
#include "ipunit/network_unit_client.h"
#include "model/configuration.h"
#include "model/configuration_image.h"
#include "model/navigation_tree.h"
#include "model/pages.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Workspace : public QObject
{
    Q_OBJECT

public:
    explicit Workspace(QObject *parent = nullptr);

    Configuration &configuration() { return config_; }
    const Configuration &configuration() const { return config_; }
    ConfigurationImage &image() { return image_; }
    const ConfigurationImage &image() const { return image_; }
    NavigationTree &tree() { return tree_; }
    const NavigationTree &tree() const { return tree_; }
    EventLogBuffer &eventLog() { return eventLog_; }
    const EventLogBuffer &eventLog() const { return eventLog_; }
    // The ГН-12 client of Page::NetworkUnitTcp: one for the whole run, so its sequence
    // number carries across connections.
    NetworkUnitClient &networkUnit() { return networkUnit_; }

    // The page on show. Every change of page closes a loaded ГН-12
    // connection and resets Page::NetworkUnitTcp (not while it is still loading).
    Page visiblePage() const { return visiblePage_; }
    void setVisiblePage(Page page);

    // The .cnf path that "Сохранить в файл..." writes without asking; empty
    // when the next save must ask for a name.
    const QString &currentFileName() const { return currentFileName_; }
    void setCurrentFileName(const QString &path);

    // A configuration is loaded: tree shown, saving and writing enabled.
    bool isLoaded() const { return loaded_; }
    const QString &caption() const { return caption_; }
    void setCaption(const QString &caption);

    // Enters the loaded state with the caption of this object name.
    void enterLoadedState(const QString &objectName);

    // Whatever the installer is still typing (an open cell editor, a field
    // or a spin box not yet left) reaches the model through this hook; every
    // command that reads the model asks it first. The window sets it; the
    // command line has nothing open and leaves it empty.
    void setPendingEditCommitter(std::function<void()> commit) { pendingEditCommitter_ = std::move(commit); }
    void commitPendingEdits();

    // Encodes the model into the image in place (open edits committed first). False with the conversion
    // error when a field can't be converted; the image is then unchanged.
    bool encode(QString *error = nullptr);
    // Rebuilds the model and the tree from the image.
    DecodeOutcome decode(const DecodeProgressCallback &progress = {});
    // Decodes image into a scratch model and tree and takes image, model and
    // tree over only when the decode completed; a cancelled decode leaves
    // the workspace exactly as it was.
    DecodeOutcome takeOverImage(const ConfigurationImage &image, const DecodeProgressCallback &progress = {});
    // Encodes, then checks for programming errors; the lines stay as the
    // content of the page "Ошибки программирования". When encoding fails the
    // lines are the conversion error.
    QStringList validate();
    const QStringList &errorLines() const { return errorLines_; }

    // Every change a page makes to the configuration goes through here: the
    // change runs on the model and the tree, the configuration counts as
    // edited, and views hear edited() so every visible page can refresh
    // (edits reach across pages: a partition toggle cascades zone types).
    void edit(const std::function<void(Configuration &, NavigationTree &)> &change);
    // The configuration differs from what was last loaded or saved.
    bool isEdited() const { return edited_; }
    void setEdited(bool edited);

    // The configuration the memory module holds as far as this run knows:
    // what the last read brought or the last write sent. Unknown (nullopt)
    // until then, and again after a transfer that broke off half-way.
    const std::optional<ConfigurationImage> &moduleImage() const { return moduleImage_; }
    void setModuleImage(std::optional<ConfigurationImage> image) { moduleImage_ = std::move(image); }

    // Writes the seven description values straight into the image and sets
    // the caption to the object name (value 0); the configuration counts as
    // edited, as after a stored installer password.
    void writeObjectDescription(const QStringList &values);
    // "Запомнить" of the installer password dialog, on the image.
    InstallerPasswordResult rememberInstallerPassword(const InstallerPasswordForm &form);

Q_SIGNALS:
    void configurationReplaced(); // model and tree rebuilt from the image
    void imageAreaWritten();      // description or installer password written directly
    void currentFileNameChanged(const QString &path);
    void loadedChanged(bool loaded);
    void captionChanged(const QString &caption);
    void errorLinesChanged(const QStringList &lines);
    void visiblePageChanged(Page page);
    void edited(); // a page changed the model through edit()
    // Right before the model is written into the image (save, write, page
    // 17): views commit what an open in-cell editor still holds.
    void aboutToEncode();
    void editedChanged(bool edited);

private:
    void refreshImageCopies();

    Configuration config_;
    ConfigurationImage image_;
    NavigationTree tree_;
    EventLogBuffer eventLog_;
    NetworkUnitClient networkUnit_;
    Page visiblePage_ = Page::Nothing;
    QString currentFileName_;
    bool loaded_ = false;
    bool edited_ = false;
    QString caption_;
    QStringList errorLines_;
    std::optional<ConfigurationImage> moduleImage_;
    std::function<void()> pendingEditCommitter_;
    bool committingEdits_ = false;
};
