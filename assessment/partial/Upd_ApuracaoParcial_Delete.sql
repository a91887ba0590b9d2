-- Upd_ApuracaoParcial: the partial's row (its dependants go first, in its before-delete).
DELETE FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = :OLD_ID_APURACAO_ICMS
