#pragma once

// While it lives, the seam `Seam` (one the program installs at start-up, which has no default)
// is its base: nothing shown, nothing done, every answer "none". For a test whose subject
// reaches such a seam without the test looking at what it is asked.
template <class Seam> class QuietSeam : public Seam
{
public:
    QuietSeam() : mPrevious(Seam::installed()) { Seam::install(this); }
    ~QuietSeam() override
    {
        if (Seam::installed() == this) {
            Seam::install(mPrevious);
        }
    }
    QuietSeam(const QuietSeam&) = delete;
    QuietSeam& operator=(const QuietSeam&) = delete;

private:
    Seam* mPrevious;
};
