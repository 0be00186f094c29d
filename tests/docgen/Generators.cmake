# Tests of the letters and engagement contracts.
