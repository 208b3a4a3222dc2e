/*
 * Implements the workspace's state changes: each setter stores a new value and emits its signal
 * only when the value differs, so views do not refresh on repeats. Page edits run through edit(),
 * which marks the configuration edited. encode() commits open edits, announces aboutToEncode and
 * pads texts before writing the model into the image. takeOverImage() decodes into scratch copies
 * and swaps them in only on completion. After each direct change to the image,
 * refreshImageCopies() pulls the description and installer password back into the model so the two
 * agree.
 */
#include "app/workspace.h"

#include "app/object_description.h"
#include "editors/text_editor.h"
#include "editors/validation.h"
#include "model/image_encoder.h"

Workspace::Workspace(QObject *parent)
    : QObject(parent)
    , caption_(initialWindowCaption())
{ }

void Workspace::setVisiblePage(Page page)
{
    if (visiblePage_ == page)
        return;
    visiblePage_ = page;
    // The client is told of the new page before any view hears the signal.
    networkUnit_.visiblePageChanged();
    Q_EMIT visiblePageChanged(page);
}

void Workspace::setCurrentFileName(const QString &path)
{
    if (currentFileName_ == path)
        return;
    currentFileName_ = path;
    Q_EMIT currentFileNameChanged(path);
}

void Workspace::setCaption(const QString &caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    Q_EMIT captionChanged(caption);
}

void Workspace::enterLoadedState(const QString &objectName)
{
    if (!loaded_) {
        loaded_ = true;
        Q_EMIT loadedChanged(true);
    }
    setCaption(windowCaption(objectName));
}

void Workspace::commitPendingEdits()
{
    // A commit refreshes pages, which must not start another one.
    if (committingEdits_ || !pendingEditCommitter_)
        return;
    // Raised for the committer's whole run, so a commitPendingEdits() reached from inside it
    // returns at once.
    committingEdits_ = true;
    pendingEditCommitter_();
    committingEdits_ = false;
}

bool Workspace::encode(QString *error)
{
    // Open editors are committed before aboutToEncode, so what they hold is in config_ before
    // padding and encoding read it.
    commitPendingEdits();
    Q_EMIT aboutToEncode();
    // The image keeps a text only when it has exactly 16 characters; a text
    // still being typed, or decoded shorter, must not turn into blanks.
    padDescriptionTexts(config_);
    return encodeConfiguration(config_, tree_, image_, error);
}

DecodeOutcome Workspace::decode(const DecodeProgressCallback &progress)
{
    return takeOverImage(image_, progress);
}

DecodeOutcome Workspace::takeOverImage(const ConfigurationImage &image, const DecodeProgressCallback &progress)
{
    // The decoder may repair the image (a frequency letter byte), so it
    // works on a copy too.
    ConfigurationImage scratchImage = image;
    Configuration scratchConfig;
    NavigationTree scratchTree;
    // A cancelled decode returns here with image_, config_ and tree_ untouched, since only the
    // scratch copies were written.
    if (decodeImage(scratchImage, scratchConfig, scratchTree, progress) == DecodeOutcome::Cancelled)
        return DecodeOutcome::Cancelled;
    image_ = scratchImage;
    config_ = std::move(scratchConfig);
    // tree_ stays the same object and only its nodes come from the scratch tree, so references to
    // tree_ held elsewhere stay valid.
    tree_.takeNodesOf(scratchTree);
    // Runs after config_ is replaced, so the description and installer password in the new model
    // are those of the new image.
    refreshImageCopies();
    Q_EMIT configurationReplaced();
    return DecodeOutcome::Completed;
}

QStringList Workspace::validate()
{
    QString error;
    // When encoding fails the model is not checked at all; the single conversion error becomes the
    // page's lines.
    if (encode(&error))
        errorLines_ = validateConfiguration(config_);
    else
        errorLines_ = QStringList{error};
    Q_EMIT errorLinesChanged(errorLines_);
    return errorLines_;
}

void Workspace::edit(const std::function<void(Configuration &, NavigationTree &)> &change)
{
    change(config_, tree_);
    // editedChanged fires only on the first edit after the flag was cleared, while edited() below
    // fires on every change.
    setEdited(true);
    Q_EMIT edited();
}

void Workspace::setEdited(bool edited)
{
    if (edited_ == edited)
        return;
    edited_ = edited;
    Q_EMIT editedChanged(edited);
}

void Workspace::writeObjectDescription(const QStringList &values)
{
    image_.writeDescription(values);
    refreshImageCopies();
    setEdited(true);
    Q_EMIT imageAreaWritten();
    // value(0) gives an empty string on an empty list, so the caption is then built from an empty
    // name.
    setCaption(windowCaption(values.value(0)));
}

InstallerPasswordResult Workspace::rememberInstallerPassword(const InstallerPasswordForm &form)
{
    const InstallerPasswordResult result = ::rememberInstallerPassword(image_, form);
    // Only a stored password touched the image; a refused form leaves the model, the edited flag
    // and the views as they were.
    if (result.stored) {
        refreshImageCopies();
        setEdited(true);
        Q_EMIT imageAreaWritten();
    }
    return result;
}

void Workspace::refreshImageCopies()
{
    readDescriptionInto(image_, config_.Description);
    config_.InstallerPassword = image_.installerPassword();
}
