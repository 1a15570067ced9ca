#include "ui/drive/DriveChoices.h"

#include "document/TavrinDoc.h"
#include "ui/drive/DriveView.h"

#include <vector>

Drive DriveChoice::StarterDrive()
{
    Drive drive;
    drive.motor = {1500.0, 0.05, 1.0, std::nullopt, 40.0, std::nullopt};
    drive.supply = CellPack{6, 3.7, 0.003, 2200.0, 0.8, 25.0};
    drive.controller = {0.01, 40.0};
    return drive;
}

const DriveChoice& DriveChoiceOf(const CTavrinDoc& document)
{
    static const DriveChoice starter;
    const DriveChoice* part = document.Parts().Find<DriveChoice>();
    return part != nullptr ? *part : starter;
}

void SetDriveChoice(CTavrinDoc& document, const DriveChoice& choice)
{
    document.Parts().Get<DriveChoice>() = choice;
    // A copy: a view may leave the document while the list is walked.
    const std::vector<CDocumentView*> views = document.GetViews();
    for (CDocumentView* view : views)
        if (auto* drive = dynamic_cast<CDriveView*>(view))
            drive->OnDriveChoiceChanged();
}
