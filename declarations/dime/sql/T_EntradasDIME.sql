-- The month's entries as DIME counts them, through the state of the note
-- (its rural property's city, else its own), with the company's livestock
-- parameters (P); documents exempt from the accounting value left out.
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
    LEFT JOIN KORVA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA
    LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL
    LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = PR.CODIGO_CIDADE
    JOIN KORVA_MAT.ESTADO ES ON ES.UF = IFNULL(CI.UF, N.UF)
/*INCLUI T_EntradasDoMes*/
     AND IFNULL(N.ISENTA_VALOR_CONTABIL, 0) <> 1
