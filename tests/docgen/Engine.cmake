# Tests of the document engine and the bail application.
