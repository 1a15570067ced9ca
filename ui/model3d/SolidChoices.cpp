#include "ui/model3d/SolidChoices.h"

#include "document/TavrinDoc.h"
#include "ui/model3d/Model3dView.h"

#include <map>

namespace {

// Keyed by the document's address, which ForgetSolidChoice frees before the
// document goes. Used on the window thread only.
std::map<const CTavrinDoc*, SolidExportChoice>& Choices()
{
    static std::map<const CTavrinDoc*, SolidExportChoice> choices;
    return choices;
}

}  // namespace

const SolidExportChoice& SolidChoiceOf(const CTavrinDoc& document)
{
    static const SolidExportChoice defaults;
    const auto& choices = Choices();
    const auto found = choices.find(&document);
    return found != choices.end() ? found->second : defaults;
}

void SetSolidChoice(CTavrinDoc& document, const SolidExportChoice& choice)
{
    Choices().insert_or_assign(&document, choice);
    // A copy: a view may leave the document while the list is walked.
    const std::vector<CDocumentView*> views = document.GetViews();
    for (CDocumentView* view : views)
        if (auto* model = dynamic_cast<CModel3dView*>(view))
            model->OnSolidChoiceChanged();
}

void ForgetSolidChoice(const CTavrinDoc& document)
{
    Choices().erase(&document);
}
