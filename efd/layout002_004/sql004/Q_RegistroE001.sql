-- E001: always IND_MOV 0 (E100, E110, E500 and E520 are written on every run).
SELECT '0' IND_MOV
