#pragma once

#include "analysis/TabulatedSection.h"

// A station between two sections along the span: the coefficients of each,
// at the station's Reynolds and Mach number, blended linearly by the station's
// place between the two sections' radii (outerShare 0 at the inner one's, 1
// at the outer one's), as a maker's blade turns from one section into the
// next.
class BlendedSectionAt {
public:
    BlendedSectionAt(const TabulatedSectionAt& inner, const TabulatedSectionAt& outer,
                     double outerShare)
        : m_inner(inner), m_outer(outer), m_outerShare(outerShare)
    {
    }

    SectionCoefficients At(double angleOfAttack) const
    {
        const SectionCoefficients a = m_inner.At(angleOfAttack);
        const SectionCoefficients b = m_outer.At(angleOfAttack);
        return {a.lift + (b.lift - a.lift) * m_outerShare, a.drag + (b.drag - a.drag) * m_outerShare};
    }
    // The range of the section the station is nearer to.
    ReynoldsRange Range() const { return m_outerShare < 0.5 ? m_inner.Range() : m_outer.Range(); }

private:
    TabulatedSectionAt m_inner;
    TabulatedSectionAt m_outer;
    double m_outerShare;
};
