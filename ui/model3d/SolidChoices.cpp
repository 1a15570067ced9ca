#include "ui/model3d/SolidChoices.h"

#include "document/TavrinDoc.h"
#include "ui/model3d/Model3dView.h"

namespace {

// The 3-D model's part of a document.
struct Model3dPart {
    SolidExportChoice choice;
};

}  // namespace

const SolidExportChoice& SolidChoiceOf(const CTavrinDoc& document)
{
    static const SolidExportChoice defaults;
    const Model3dPart* part = document.Parts().Find<Model3dPart>();
    return part != nullptr ? part->choice : defaults;
}

void SetSolidChoice(CTavrinDoc& document, const SolidExportChoice& choice)
{
    document.Parts().Get<Model3dPart>().choice = choice;
    // A copy: a view may leave the document while the list is walked.
    const std::vector<CDocumentView*> views = document.GetViews();
    for (CDocumentView* view : views)
        if (auto* model = dynamic_cast<CModel3dView*>(view))
            model->OnSolidChoiceChanged();
}
