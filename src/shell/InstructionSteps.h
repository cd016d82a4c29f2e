#pragma once

namespace vanto {

// Paging through a range of instruction pages: where the reader is and
// which of Back, Next and Finish make sense there.
class InstructionSteps
{
public:
    InstructionSteps(int beginningFrame, int endingFrame)
        : m_begin(beginningFrame), m_end(endingFrame), m_index(beginningFrame)
    {
    }

    int index() const { return m_index; }
    bool canGoBack() const { return m_index != m_begin; }
    bool canFinish() const { return m_index == m_end; }

    void back()
    {
        if (canGoBack())
            --m_index;
    }
    // False at the last page: the reader is to press Finish instead.
    bool next()
    {
        if (canFinish())
            return false;
        ++m_index;
        return true;
    }

private:
    int m_begin;
    int m_end;
    int m_index;
};

} // namespace vanto
