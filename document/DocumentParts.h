#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

// What the windows and commands keep about one open document for as long as
// it is open, beside its case: the 3-D model's options, for one. The document
// owns it, so it goes with the document and a document made later in the same
// memory starts afresh. Each part is an object of a type of its owner's own
// (a struct in the room that keeps it), made with its default constructor the
// first time it is asked for; the document never needs to know those types,
// so rooms above it hang their parts here without a change below them.
// Not saved with the case. Used on the window thread only.
class DocumentParts {
public:
    DocumentParts() = default;
    DocumentParts(const DocumentParts&) = delete;
    DocumentParts& operator=(const DocumentParts&) = delete;

    // The document's part of type Part, made now if it has none yet.
    template <class Part>
    Part& Get()
    {
        std::unique_ptr<Holder>& held = m_parts[std::type_index(typeid(Part))];
        if (!held)
            held = std::make_unique<HolderOf<Part>>();
        return static_cast<HolderOf<Part>&>(*held).part;
    }

    // The document's part of type Part, or null while it has none.
    template <class Part>
    const Part* Find() const
    {
        const auto found = m_parts.find(std::type_index(typeid(Part)));
        return found == m_parts.end() ? nullptr : &static_cast<const HolderOf<Part>&>(*found->second).part;
    }

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class Part>
    struct HolderOf : Holder {
        Part part{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<Holder>> m_parts;
};
