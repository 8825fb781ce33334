DIM counter AS BYTE
counter = 1 + COUNT
CALL work
END
