# Tests of the income split, contracting fee and income tax.
