#pragma once

#include <cstdint>
#include <vector>

// A fixed-size vector of doubles that owns its storage. Copies are deep.
class CVec {
public:
    // n elements, copied in index order from values, or all 0.0 when values is
    // null. A count below 1 gives an empty vector.
    CVec(std::int32_t n, const double* values);
    virtual ~CVec() = default;

    CVec(const CVec&) = default;
    CVec& operator=(const CVec&) = default;
    CVec(CVec&&) noexcept = default;
    CVec& operator=(CVec&&) noexcept = default;

    std::int32_t Size() const { return m_count; }
    double* Data() { return m_elements.data(); }
    const double* Data() const { return m_elements.data(); }

    // No bounds check, as for a built-in array.
    double& At(std::int32_t i) { return m_elements[static_cast<std::size_t>(i)]; }
    double At(std::int32_t i) const { return m_elements[static_cast<std::size_t>(i)]; }

    void Zero();

private:
    std::int32_t m_count;
    std::vector<double> m_elements;
};
